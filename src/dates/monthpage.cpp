/*
 * Lays out one month as a grid of numbered tiles with a column of lists beside it. The constructor
 * builds the tiles and the holiday list, and a subclass then adds its own controls and lists.
 * Nothing is filled in until showMonth() sets the month, numbers the tiles, and calls the
 * subclass's load(). Cells count from 1 throughout, while the list that holds them counts from 0.
 */
#include "dates/monthpage.h"

#include "common/controls/basecontrols.h"
#include "common/data/calendarstart.h"
#include "dates/datelists.h"
#include "platform/desktop/arranging.h"
#include "platform/desktop/look.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>

namespace tovalin {

namespace {

constexpr int cellGap = 3;
constexpr int sideGap = 12;
constexpr int sideWidth = 204;
constexpr QSize smallestCell(92, 66);

} // namespace

/// A tile with its day's number. It is white while it holds a day.
class MonthPage::Cell : public QWidget
{
public:
    explicit Cell(int number)
    {
        m_day->setObjectName(QString("dayNumber%1").arg(number));
        m_day->setReadOnly(true);
        m_day->setFrame(false);
        // Tab passes over the day numbers, but their text can still be selected with the mouse.
        m_day->setFocusPolicy(Qt::ClickFocus);
        QFont bold = m_day->font();
        bold.setBold(true);
        m_day->setFont(bold);
        // The number is hidden in a cell without a day, and the control below it should not move
        // up.
        keepPlaceWhenHidden(m_day);
        setMinimumSize(smallestCell);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        m_column->setContentsMargins(QMargins() + padding);
        m_column->setSpacing(0);
        m_column->addWidget(m_day, 0, Qt::AlignTop);
    }

    // The stretch gives the control all the height that the number leaves.
    void add(QWidget *control) { m_column->addWidget(control, 1); }

    // Day 0 empties the text, which is also how paintEvent() tells that the cell has no day. The
    // tile itself must therefore be repainted after each change.
    void setDay(int day)
    {
        m_day->setText(day ? QString::number(day) : QString());
        m_day->setVisible(day);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const bool hasDay = !m_day->text().isEmpty();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(hasDay ? look::line : look::stage);
        painter.setBrush(hasDay ? QColor(Qt::white) : look::stage);
        // The pen is centred on the path, so moving in by half a pixel puts the line on whole
        // pixels. A tile 92 wide is outlined from 0.5 to 91.5.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }

private:
    static constexpr int padding = 2;
    static constexpr int radius = 4;

    QVBoxLayout *m_column = new QVBoxLayout(this);
    QLineEdit *m_day = new HighlightedLineEdit;
};

// m_side has to be set before the first addList(). load() cannot be called here, because the
// subclass does not exist yet.
MonthPage::MonthPage(Installation &installation, QString project)
    : m_installation(installation)
    , m_project(std::move(project))
{
    QHBoxLayout *row = flushRow(this);
    row->setSpacing(sideGap);
    row->addLayout(makeGrid(), 1);

    auto *side = new QWidget;
    side->setFixedWidth(sideWidth);
    row->addWidget(side);
    m_side = flushColumn(side);
    m_side->setSpacing(cellGap);
    m_holidays = addList("holidays", "Holidays and Date Set Dates");
}

QLayout *MonthPage::makeGrid()
{
    auto *grid = new QGridLayout;
    grid->setSpacing(cellGap);
    for (int column = 0; column < daysPerWeek; ++column) {
        grid->addWidget(new QLabel(englishWeekdayNames().at(column)), 0, column, Qt::AlignCenter);
        grid->setColumnStretch(column, 1);
    }
    // Row 0 holds the weekday names. Index 9, which is cell 10, lands in row 2, column 2.
    for (int index = 0; index < DayGrid::cellCount; ++index) {
        const int row = 1 + index / daysPerWeek;
        m_cells << new Cell(index + 1);
        grid->addWidget(m_cells.last(), row, index % daysPerWeek);
        grid->setRowStretch(row, 1);
    }
    return grid;
}

void MonthPage::showMonth(const DayGrid &month)
{
    // Must come first, since dayIn() and load() both work from m_month.
    m_month = month;
    for (int cell = 1; cell <= DayGrid::cellCount; ++cell)
        m_cells.at(cell - 1)->setDay(dayIn(cell));
    load();
    m_holidays->setPlainText(holidayLines(m_installation, month).join(u'\n'));
}

int MonthPage::dayIn(int cell) const
{
    // cellOf(0) is the number of cells before day 1. If it is 3, cell 8 holds day 5, and cell 2
    // gives -1 and so 0.
    const int day = cell - m_month.cellOf(0);
    return day >= 1 && day <= m_month.dayCount() ? day : 0;
}

QString MonthPage::spokenName(int cell) const
{
    const int day = dayIn(cell);
    return day ? QString("%1 %2").arg(englishMonthName(m_month.month())).arg(day)
               : QString("Cell %1").arg(cell);
}

void MonthPage::addToCell(int cell, QWidget *control)
{
    m_cells.at(cell - 1)->add(control);
}

QPlainTextEdit *MonthPage::addList(const QString &objectName, const QString &title)
{
    auto *list = new QPlainTextEdit;
    list->setObjectName(objectName);
    list->setAccessibleName(title);
    list->setReadOnly(true);
    list->setFocusPolicy(Qt::ClickFocus);
    if (!m_side->isEmpty())
        m_side->addSpacing(sideGap);
    m_side->addWidget(new QLabel(title));
    m_side->addWidget(list, 1);
    return list;
}

void MonthPage::addNote(const QString &text)
{
    m_side->addSpacing(sideGap);
    m_side->addWidget(wrappedLabel(text, Role::Notice));
}

} // namespace tovalin
