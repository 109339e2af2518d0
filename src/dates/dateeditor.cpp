/*
 * Lets the user edit a project's day texts, and day pictures where the profile has them, one month
 * at a time. Tabs choose the page in m_pages and the month in m_month, while m_year holds the
 * year. Each change ends in showMonth(), which passes year and month to the page in view. Typed
 * text has to reach store() before another month is shown, so turnTo() and the imports call it
 * first.
 */
#include "dates/dateeditor.h"

#include "common/controls/basecontrols.h"
#include "common/controls/picturecontrols.h"
#include "common/controls/servicelinks.h"
#include "dates/daypicturespage.h"
#include "dates/daytextspage.h"
#include "dates/imports.h"
#include "dates/legacyrowsview.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/desktop.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

namespace tovalin {

namespace {

constexpr QSize windowSize(1004, 716);
constexpr std::array monthCaptions{"Jan",  "Feb", "Mar", "Apr", "May", "June",
                                   "July", "Aug", "Sep", "Oct", "Nov", "Dec"};

constexpr auto fileHelp =
    "This feature will import dates from the file myimport.csv which is located in the data folder.   In "
    "column 1 place the DATE in format of 01/31/2006. In column 2 place the event.";
constexpr auto legacyHelp =
    "This feature will import dates from your version 5 Mervane Program.  You will be "
    "asked to select the data folder of your old version.";

QTabBar *tabBar(const QString &objectName)
{
    auto *tabs = new QTabBar;
    tabs->setObjectName(objectName);
    tabs->setExpanding(false);
    tabs->setUsesScrollButtons(false);
    return tabs;
}

} // namespace

// Members are initialised in the order the class declares them, so m_start and m_month have to be
// declared before m_year, and m_project before m_texts. A start year or shown month that is not
// positive is replaced by today's.
DateEditor::DateEditor(Installation &installation, const DateEditorProfile &profile, const EditedDates &dates,
                       QWidget *parent)
    : StoringDialog(parent)
    , m_installation(installation)
    , m_project(dates.project)
    , m_start{dates.start.month, dates.start.year > 0 ? dates.start.year : desktop().today().year()}
    , m_month(dates.month > 0 ? dates.month : desktop().today().month())
    , m_months(tabBar("months"))
    , m_year(new YearSpinner(m_start.yearOf(m_month)))
    , m_pages(new QStackedWidget)
    , m_texts(new DayTextsPage(installation, Product::of(profile.product), m_project))
{
    setUpDialog(*this, profile.objectName, "Edit Calendar Dates / Events / Appointments");
    auto *column = new QVBoxLayout(this);
    m_pages->addWidget(m_texts);
    if (profile.hasPictures) {
        // Second in the stack, to match the second tab of makePageTabs(), whose index chooses the
        // page.
        m_pages->addWidget(new DayPicturesPage(installation, m_project));
        column->addWidget(makePageTabs());
    }
    column->addLayout(makeMonthRow());
    column->addWidget(m_pages, 1);
    column->addLayout(makeLinkRow(profile));
    auto *buttons = new QHBoxLayout;
    column->addLayout(buttons);
    addButtons(buttons, profile);

    resize(windowSize);
    // Comes last, when the pages and the year exist. It calls store() on m_texts before a month
    // has been shown there, which DayTextsPage has to allow.
    showMonth();
}

QWidget *DateEditor::makePageTabs()
{
    QTabBar *tabs = tabBar("pages");
    tabs->setFocusPolicy(Qt::StrongFocus); // so a click stores the text being typed, and marks no slot
    tabs->addTab("Edit Date Text");
    tabs->addTab("Edit Date Pictures");
    connect(tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
    // The stack sends this once the new page is current, so showMonth() fills the page just chosen
    // and not the one left.
    onAction(m_pages, &QStackedWidget::currentChanged, this, &DateEditor::showMonth);
    return tabs;
}

QLayout *DateEditor::makeMonthRow()
{
    for (const char *caption : monthCaptions)
        m_months->addTab(caption);
    // Set before the signals are connected. Otherwise the first addTab() would call turnTo(1) and
    // overwrite m_month while the window is still being built.
    m_months->setCurrentIndex(m_month - 1);
    onAction(m_months, &QTabBar::currentChanged, this, [this](int tab) { turnTo(tab + 1); });
    // QTabBar sends this before it changes its current tab, so monthTabClicked() ignores a click
    // on another month and currentChanged alone handles it.
    onAction(m_months, &QTabBar::tabBarClicked, this, &DateEditor::monthTabClicked);
    m_year->setButtonSymbols(QSpinBox::NoButtons);
    m_year->setAlignment(Qt::AlignCenter);

    auto *row = new QHBoxLayout;
    row->addWidget(m_months, 1);
    row->addWidget(m_year);
    return row;
}

QLayout *DateEditor::makeLinkRow(const DateEditorProfile &profile)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (const auto &[caption, page] : profile.links)
        row->addWidget(serviceLink(caption, m_installation, Site::Calendar, page));
    return row;
}

void DateEditor::addButtons(QBoxLayout *row, const DateEditorProfile &profile)
{
    addImport(row, "importFile", "Import Dates from CSV File", fileHelp, &DateEditor::importFile);
    addImport(row, "importLegacy", "Import Dates from Mervane 5.0", legacyHelp,
              &DateEditor::importLegacyFolder);
    row->addStretch();
    for (const auto &[caption, page] : profile.buttons)
        row->addWidget(serviceButton(caption, m_installation, Site::Calendar, page));
    if (profile.hasSave) {
        QPushButton *save = pushButton("save", "  Save");
        save->setIcon(stockPicture(m_installation, "save.jpg"));
        onAction(save, &QPushButton::clicked, this, &DateEditor::store);
        row->addWidget(save);
    }
    row->addWidget(closeButton(*this));
}

void DateEditor::addImport(QBoxLayout *row, const QString &objectName, const QString &caption,
                           const QString &help, void (DateEditor::*import)())
{
    QPushButton *start = pushButton(objectName, caption);
    // The lambdas outlive this call, so they hold copies of `import` and `help`. If store()
    // throws, neither the import nor showMonth() runs.
    onAction(start, &QPushButton::clicked, this, [this, import] {
        store();
        std::invoke(import, this);
        showMonth();
    });

    QToolButton *explain = iconButton(stockPicture(m_installation, "images\\help.bmp"), "Help: " + caption);
    explain->setObjectName(objectName + "Help");
    explain->setAutoRaise(true);
    onAction(explain, &QToolButton::clicked, this, [this, help] {
        desktop().showMessage(this, {"Order Calendar", help});
    });

    row->addWidget(start);
    row->addWidget(explain);
}

void DateEditor::store()
{
    m_texts->store();
}

/// If what was typed cannot be stored, its month stays in view.
void DateEditor::turnTo(int month)
{
    // Runs while m_month is still the old month, which a failure needs for putting the tab back.
    if (!guarded(this, [this] { store(); })) {
        // Without the blocker, moving the tab back would emit currentChanged and start turnTo()
        // again, repeating the failed store.
        const QSignalBlocker quiet(m_months);
        m_months->setCurrentIndex(m_month - 1);
        return;
    }
    m_month = month;
    // Replaces a year typed by hand with the one that m_start gives for the month, so a typed year
    // lasts only until the next turn.
    m_year->setValue(m_start.yearOf(month));
    showMonth();
}

/// Deals with the clicks that choose no other month. One beside the tabs applies a typed year.
void DateEditor::monthTabClicked(int tab)
{
    // QTabBar passes -1 for a click beside the tabs. This path leaves m_year as typed, whereas a
    // click on the current tab resets it through turnTo().
    if (tab < 0)
        showMonth();
    else if (tab == m_months->currentIndex())
        turnTo(m_month);
}

void DateEditor::showMonth()
{
    // The cast holds only while each page put into m_pages is a MonthPage.
    auto *page = static_cast<MonthPage *>(m_pages->currentWidget());
    // Covers the paths that do not pass through turnTo(), such as a typed year, and has to come
    // before the page is given its new month.
    if (page == m_texts)
        store();
    page->showMonth({m_year->value(), m_month});
}

void DateEditor::importFile()
{
    importDateFile(m_installation, m_project);
}

void DateEditor::importLegacyFolder()
{
    // With no folder chosen nothing is replaced, though the button's handler still shows the month
    // again.
    if (const auto folder = desktop().chooseFolder(this, "Locate Old Calendar Data Folder", {})) {
        // Read in full before replaceDayTexts() is called, so a read that throws never gets as far
        // as replacing the project's texts.
        const QList<DayTexts> rows = legacyDayTextsOf(*folder, m_project);
        showLegacyRows(this, rows);
        replaceDayTexts(m_installation, m_project, rows);
    }
}

} // namespace tovalin
