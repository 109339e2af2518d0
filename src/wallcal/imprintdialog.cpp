/*
 * Edits the imprint text and logo of one month at a time through a page session of its own. A
 * month tab turns that session to another page. Dropped files and the Browse buttons all end in
 * setLogo(), which stores a path on the current page and has both picture areas redrawn from it.
 * The choice between no imprint and a defined one is kept in the shared page texts, not on a page,
 * and here it only shows or hides the month tabs.
 */
#include "wallcal/imprintdialog.h"

#include "common/controls/basecontrols.h"
#include "common/controls/picturecontrols.h"
#include "common/data/installation.h"
#include "common/designer/canvas/screenpicture.h"
#include "common/designer/pages/imprintlines.h"
#include "common/designer/pages/toolpage.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/arranging.h"
#include "platform/desktop/look.h"
#include "platform/imaging/picturefile.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

namespace tovalin {

namespace {

constexpr int january = 1;
constexpr int monthCaptionLength = 3;
constexpr QSize squareArea(100, 100);
constexpr QSize wideArea(400, 100);

// Gives the local path of the first item dragged. It is empty when the drag has no URL, because
// value(0) then yields an empty one, and also for a web address, because toLocalFile() answers
// only for file URLs.
QString firstFile(const QDropEvent &event)
{
    return event.mimeData()->urls().value(0).toLocalFile();
}

/// A framed picture that takes files dropped from the desktop.
class PictureArea : public PictureLabel
{
public:
    explicit PictureArea(std::function<void(const QString &)> take)
        : m_take(std::move(take))
    {
        setAcceptDrops(true);
    }

private:
    void paintEvent(QPaintEvent *event) override
    {
        PictureLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(look::line);
        // drawRect() outlines one pixel beyond the right and bottom of its rectangle. In an area
        // of 100 by 100 the rectangle is cut to 99 by 99, so that the frame falls on pixels 0 to
        // 99.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

    void dragEnterEvent(QDragEnterEvent *event) override { event->setAccepted(!firstFile(*event).isEmpty()); }

    void dropEvent(QDropEvent *event) override
    {
        event->setDropAction(Qt::CopyAction); // the file must stay where it is
        event->accept();
        guarded(window(), [&] {
            // The check comes before m_take, which stores the path on the page.
            requirePicture(firstFile(*event));
            m_take(firstFile(*event));
        });
    }

    std::function<void(const QString &)> m_take;
};

QWidget *titledCard(const QString &title, QLayout *content)
{
    auto *card = setRole(new QFrame, Role::Card);
    auto *column = new QVBoxLayout(card);
    column->addWidget(pageHeading(title));
    column->addLayout(content);
    return card;
}

} // namespace

ImprintDialog::ImprintDialog(Installation &installation, const QString &project, QWidget *parent)
    : QDialog(parent)
    , m_session(installation, Product::of(ProductId::Wall), project)
    , m_months(new QTabBar)
{
    setUpDialog(*this, "walldatestemplates", "Add Your Company, Team, School, Club, or Family Information");

    m_months->setObjectName("months");
    m_months->setUsesScrollButtons(false);
    for (const QString &month : englishMonthNames())
        m_months->addTab(month.left(monthCaptionLength));
    // The window is fixed to its layout's size, so the tabs must keep their space while hidden, or
    // it would shrink and grow with each switch.
    keepPlaceWhenHidden(m_months);
    // Connected after the tabs are added, because QTabBar makes the first one current at once and
    // would call selectMonth() in a half-built window. Tab 0 is January, so tab 11 gives month 12.
    onAction(m_months, &QTabBar::currentChanged, this, [this](int tab) { selectMonth(january + tab); });

    auto *column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(pageHint("tip",
                               "Tip: Raise extra funds for your calendar by sponsoring a different company "
                               "on each month. Sell each sponsorship listing for $100 and you just raised "
                               "$1200 for your calendar."));
    column->addLayout(makeOptions());
    column->addWidget(m_months);
    column->addWidget(makeLinesAndLogo());
    column->addWidget(pageHeading("OR"), 0, Qt::AlignHCenter);
    column->addWidget(makeWidePicture());
    column->addWidget(pageHint("note", "Note: You can change the font type and color in the theme editor."));
    column->addWidget(setRole(closeButton(*this, "CLOSE"), Role::Primary), 0, Qt::AlignRight);

    m_months->setVisible(installation.pageTexts().get().imprintDefined);
    // No signal announces January, as its tab was current before the connection was made. The call
    // waits until both picture areas exist.
    selectMonth(january);
}

QLayout *ImprintDialog::makeOptions()
{
    const auto settings = m_session.installation().pageTexts();
    auto *options = new QButtonGroup(this);
    auto *row = new QHBoxLayout;
    for (const bool isDefined : {false, true}) {
        auto *option = new QRadioButton(isDefined ? "As Defined Below" : "None");
        option->setObjectName(isDefined ? "imprintDefined" : "noImprint");
        option->setChecked(isDefined == settings.get().imprintDefined);
        // The id is the flag itself, 0 for None and 1 for As Defined Below, so idClicked can hand
        // it straight to a bool parameter.
        options->addButton(option, isDefined);
        row->addWidget(option);
    }
    row->addStretch();
    // The lambda holds its own copy of settings, since the local is gone by the time a button is
    // clicked.
    onAction(options, &QButtonGroup::idClicked, this, [this, settings](bool isDefined) {
        settings.update([&](PageTexts &texts) { texts.imprintDefined = isDefined; });
        m_months->setVisible(isDefined);
    });
    return row;
}

QWidget *ImprintDialog::makeLinesAndLogo()
{
    constexpr int lineWidth = 260;

    auto *row = new QHBoxLayout;
    row->addWidget(new ImprintLines(m_session, "line", lineWidth), 1);
    row->addLayout(makePictureArea("logo", squareArea, R"(Optional Logo - Best Size 1"x1" at 100dpi)"));
    return titledCard("  Imprint Text and Optional Logo  ", row);
}

QWidget *ImprintDialog::makeWidePicture()
{
    return titledCard("  Image ", makePictureArea("image", wideArea, R"(Best Size = 4"x1" at 100dpi)"));
}

// Runs once for the square area and once for the wide one. Both edit the same imprint picture, so
// a file dropped on one appears in the other too.
QLayout *ImprintDialog::makePictureArea(const QString &name, QSize size, const QString &hint)
{
    auto *area = new PictureArea(std::bind_front(&ImprintDialog::setLogo, this));
    area->setObjectName(name);
    area->setFixedSize(size);
    m_pictures << area;

    QPushButton *browse = pushButton(name + "Browse", "Browse");
    onAction(browse, &QPushButton::clicked, this, [this] {
        // An empty result leaves the stored logo as it is.
        if (const auto path = chooseReadablePicture(this, m_session.installation().lastPictureFolder()))
            setLogo(*path);
    });

    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(area);
    row->addWidget(browse);
    row->addStretch();
    auto *column = new QVBoxLayout;
    column->addLayout(row);
    column->addWidget(setRole(new QLabel(hint), Role::Hint), 0, Qt::AlignHCenter);
    return column;
}

void ImprintDialog::selectMonth(int month)
{
    // The session turns first, because showLogo() reads its current page.
    m_session.turnTo(month);
    showLogo();
}

void ImprintDialog::setLogo(const QString &path)
{
    const QString stored = m_session.installation().storedPath(path);
    m_session.change([&](Page &page) { page.imprint.picture = stored; });
    showLogo();
}

void ImprintDialog::showLogo()
{
    // One image serves both areas. It is loaded for the wide one in device pixels, so a ratio of 2
    // asks for 800 by 200.
    ScreenPicture logo;
    logo.load(m_session.installation().resolve(m_session.page().imprint.picture),
              wideArea * devicePixelRatio());
    for (PictureLabel *area : std::as_const(m_pictures))
        area->setPicture(QPixmap::fromImage(logo.image()));
}

} // namespace tovalin
