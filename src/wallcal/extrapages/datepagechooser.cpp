/*
 * Offers the date page layouts as pictures with option buttons, in a standard and an alternative
 * group, and stores a click in the project's pages at once. Each button's id is its layout's code,
 * which is what choose() receives and what m_code holds. m_code follows the stored state, and
 * showChoice() brings the checked button and the planner names in line with it, after a failed
 * attempt too.
 */
#include "wallcal/extrapages/datepagechooser.h"

#include "common/controls/basecontrols.h"
#include "common/controls/picturecontrols.h"
#include "common/data/installation.h"
#include "common/data/lengths.h"
#include "common/designer/tools/toolbuttons.h"
#include "common/layouts/datepagelayout.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/arranging.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace tovalin {

namespace {

constexpr int rowsOfChoices = 2;
constexpr int choiceSpacing = 12;
constexpr QSize pictureSize(174, 136);
constexpr int standardCode = 2;

ProjectRows<Page> wallPages(Installation &installation)
{
    return installation.pages(Product::of(ProductId::Wall));
}

/// The months all have the same code; the front cover keeps the one that it was made with.
int storedCode(Installation &installation, const QString &project)
{
    // Page 1 speaks for all the months. If it is missing or its code is unknown, standardCode is
    // used, because showChoice() needs a button for whatever code it is given.
    const auto january = wallPages(installation).find(project, 1);
    return january && findDatePageLayout(january->datePageLayout) ? january->datePageLayout : standardCode;
}

} // namespace

// Members are set in the order of their declaration: `project` has already been moved from when
// the code is looked up, so storedCode() must be given m_project.
DatePageChooser::DatePageChooser(Installation &installation, QString project, QWidget *parent)
    : PageTextsDialog(installation, parent)
    , m_project(std::move(project))
    , m_code(storedCode(installation, m_project))
    , m_options(new QButtonGroup(this))
    , m_plannerNames(makePlannerNames())
{
    setUpDialog(*this, "walldatetypes", "Select a Date Page Layout");
    connect(m_options, &QButtonGroup::idClicked, this, &DatePageChooser::choose);

    QList<DatePageLayout> standard;
    QList<DatePageLayout> alternative;
    // The start of the name alone decides the group; within a group the layouts keep their order.
    for (const DatePageLayout &layout : datePageLayouts())
        (layout.name.startsWith("Standard") ? standard : alternative) << layout;

    auto *column = new QVBoxLayout(this);
    auto *groups = new QHBoxLayout;
    auto *foot = new QHBoxLayout;
    column->addLayout(groups);
    column->addLayout(foot);
    column->setSizeConstraint(QLayout::SetFixedSize);
    groups->addWidget(makeGroup(" Standard Layouts ", standard));
    groups->addWidget(makeGroup(" Alternative Layouts ", alternative));
    foot->addWidget(m_plannerNames, 1);
    foot->addSpacing(choiceSpacing);
    foot->addWidget(closeButton(*this));

    // Has to come first: until it has checked a button, checkedButton() returns null.
    showChoice();
    m_options->checkedButton()->setFocus();
}

QWidget *DatePageChooser::makeGroup(const QString &title, const QList<DatePageLayout> &layouts)
{
    auto *group = new QGroupBox(title);
    auto *grid = new QGridLayout(group);
    grid->setSpacing(choiceSpacing);
    // Six layouts give 6 / 2 = 3 columns, so index 4 goes to row 4 / 3 = 1 and column 4 % 3 = 1.
    const int columns = int(layouts.size()) / rowsOfChoices;
    for (int index = 0; index < layouts.size(); ++index)
        grid->addLayout(makeChoice(layouts[index]), index / columns, index % columns);
    return group;
}

QLayout *DatePageChooser::makeChoice(const DatePageLayout &layout)
{
    auto *option = new QRadioButton(layout.name);
    option->setObjectName(QString("option%1").arg(layout.number()));
    m_options->addButton(option, layout.code);

    auto *picture = new PictureButton(stockPicture(installation(), layout.picture()), layout.name);
    picture->setObjectName(QString("picture%1").arg(layout.number()));
    picture->setFixedSize(pictureSize);
    // The option beneath does the same, so the keyboard needs to stop only there.
    picture->setFocusPolicy(Qt::NoFocus);
    // click() acts like the user's own click and so makes the group send idClicked; setChecked()
    // would move the mark without storing anything.
    connect(picture, &PictureButton::clicked, option, &QRadioButton::click);

    auto *choice = new QVBoxLayout;
    choice->setSpacing(toolSpacing);
    choice->addWidget(picture);
    choice->addWidget(option, 0, Qt::AlignCenter);
    return choice;
}

QWidget *DatePageChooser::makePlannerNames()
{
    auto *panel = new QWidget;
    panel->setObjectName("plannerNames");
    // The window is held to the size of its contents, which could otherwise change whenever
    // showChoice() hides or shows this panel.
    keepPlaceWhenHidden(panel);
    QHBoxLayout *row = flushRow(panel);
    for (int number = 1; QString & name : texts().plannerNames) {
        auto *label = new QLabel(QString("Name %1:").arg(number));
        label->setBuddy(
            lineBox(QString("name%1").arg(number), name, maxLength::plannerName, TextStyle::Bold));
        row->addWidget(label);
        row->addWidget(label->buddy(), 1);
        ++number;
    }
    return panel;
}

/// If the choice cannot be stored, the mark goes back.
void DatePageChooser::choose(int code)
{
    guarded(this, [&] {
        wallPages(installation()).updateAll(m_project, [code](Page &page) {
            if (page.number != Page::frontCoverNumber)
                page.datePageLayout = code;
        });
        // Reached only if the update did not throw. If code 2 was stored and storing 5 fails,
        // m_code is still 2 and showChoice() checks that button again.
        m_code = code;
    });
    showChoice();
}

void DatePageChooser::showChoice()
{
    // Does not send idClicked, so choose() is not called again from here.
    m_options->button(m_code)->setChecked(true);
    m_plannerNames->setVisible(m_code == familyPlannerCode);
}

} // namespace tovalin
