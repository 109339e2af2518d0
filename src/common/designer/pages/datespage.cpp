/*
 * Shows two lists of tickable names and, if the profile asks for it, a box for the holiday symbol.
 * The two halves store differently: the symbol is written at each edit, while ticks live in the
 * list widgets until storeTicks() copies them back. The constructor resets the ticks for the given
 * project and reads both lists before it builds the widgets.
 */
#include "common/designer/pages/datespage.h"

#include "common/controls/printabletyping.h"
#include "common/data/installation.h"
#include "common/data/lengths.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/desktop.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tovalin {

namespace {

constexpr int rowHeight = 21;
constexpr auto tickNote = "Any 'My Date Sets' selected other than the current project must be selected every "
                          "time you open this project";

QListWidget *checkList(const QString &objectName, const QList<Tick> &ticks)
{
    auto *list = new QListWidget;
    list->setObjectName(objectName);
    list->setSelectionMode(QListWidget::NoSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width hint is ignored, so a long name cannot widen the page.
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    for (const Tick &tick : ticks) {
        auto *item = new QListWidgetItem(tick.name, list);
        item->setCheckState(tick.checked ? Qt::Checked : Qt::Unchecked);
        item->setSizeHint({0, rowHeight});
    }
    return list;
}

// Reads the widgets back into the form that checkList() was filled from, in row order, so that
// name and tick stay paired.
QList<Tick> ticksOf(const QListWidget &list)
{
    QList<Tick> ticks;
    for (int row = 0; row < list.count(); ++row)
        ticks << Tick{list.item(row)->text(), list.item(row)->checkState() == Qt::Checked};
    return ticks;
}

} // namespace

DatesPage::DatesPage(Installation &installation, const QString &project, const DatesPageProfile &profile,
                     QWidget *parent)
    : QWidget(parent)
    , m_installation(installation)
{
    // One transaction spans the reset and both reads. The project is ticked before the lists are
    // read, so that they are filled after the reset.
    auto transaction = installation.begin();
    installation.checkLists().tickOnly(project);
    const QList<Tick> projects = installation.checkLists().refill(CheckList::DesignerProjects);
    const QList<Tick> dateSets = installation.checkLists().refill(CheckList::DateSets);
    transaction.commit();

    QVBoxLayout *column = pageColumn(this);
    column->addWidget(pageHeading(profile.heading));
    const auto addList = [column](const QString &title, QListWidget *list) {
        auto *label = new QLabel(title);
        label->setBuddy(list);
        column->addWidget(label);
        column->addWidget(list, 1);
        return list;
    };
    m_projects = addList("  My Date Sets   ", checkList("myDateSets", projects));
    m_dateSets = addList("  Other Date Sets   ", checkList("otherDateSets", dateSets));
    // Connected after checkList() has filled the rows, because setting their check states also
    // emits itemChanged and would show the note while the page is being built.
    connect(m_projects, &QListWidget::itemChanged, this, [] { desktop().showNote(tickNote); });

    if (profile.hasHolidaySymbol) {
        column->addWidget(pageHint("holidaySymbolHint", "Holiday Denote Symbol.  Leave blank for none"));
        column->addWidget(makeHolidaySymbol());
    }

    QPushButton *editDates = commandButton(installation, profile.editDates);
    connect(editDates, &QPushButton::clicked, this, &DatesPage::editDatesClicked);
    column->addWidget(editDates);
}

QWidget *DatesPage::makeHolidaySymbol()
{
    m_holidaySymbol = new QLineEdit;
    m_holidaySymbol->setObjectName("holidaySymbol");
    m_holidaySymbol->setAccessibleName("Holiday symbol");
    m_printableSymbol = new PrintableTyping(*m_holidaySymbol, {});
    m_printableSymbol->setMaxLength(maxLength::holidaySymbol);
    m_holidaySymbol->setText(m_installation.pageTexts().get().holidaySymbol);
    // textEdited reports the user's typing but not setText(), so filling the box from the program
    // does not write to the table. The stored symbol is passed along with the typed one, and what
    // kept() makes of the two is stored.
    onAction(m_holidaySymbol, &QLineEdit::textEdited, this, [this](const QString &symbol) {
        m_installation.pageTexts().update([&](PageTexts &texts) {
            texts.holidaySymbol = m_printableSymbol->kept(texts.holidaySymbol, symbol);
        });
    });
    return m_holidaySymbol;
}

void DatesPage::setDayNumberStyle(const TextStyle &style)
{
    // The box exists only if the profile has a holiday symbol; for other pages the style has no
    // use here.
    if (!m_holidaySymbol)
        return;
    m_printableSymbol->setStyle(style);
    const QString shown = m_printableSymbol->shown(m_installation.pageTexts().get().holidaySymbol);
    // setText() moves the cursor to the end and drops the undo history, so an unchanged text is
    // left alone.
    if (m_holidaySymbol->text() != shown)
        m_holidaySymbol->setText(shown);
}

void DatesPage::storeTicks() const
{
    // The commit is reached only after both lists are written back; an exception from either one
    // skips it.
    auto transaction = m_installation.begin();
    m_installation.checkLists().writeBack(CheckList::DateSets, ticksOf(*m_dateSets));
    m_installation.checkLists().writeBack(CheckList::DesignerProjects, ticksOf(*m_projects));
    transaction.commit();
}

void DatesPage::showEvent(QShowEvent *)
{
    m_projects->scrollToTop();
    m_dateSets->scrollToTop();
}

} // namespace tovalin
