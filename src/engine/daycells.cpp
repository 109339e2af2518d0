/*
 * Turns a month's notes into texts for its page. For the grid, a day's text goes to the cell that
 * DayGrid gives it; for the back of a CD case, the days with something to list fill the cells from
 * the first on. Both loops run past the month's last day, while the holiday marks stop at it.
 */
#include "engine/daycells.h"

#include "engine/almanac.h"

namespace tovalin {

namespace {

/// The day number of the last cell that can hold a day, whether or not the month gets that far.
int highestDay(const DayGrid &grid)
{
    // `cellOf(1)` is 1 to 7, so this is 37 for a month that starts on Sunday and 31 for one that
    // starts on Saturday. `month.days` must reach that far.
    return DayGrid::cellCount - grid.cellOf(1);
}

QString cellText(const DayNotes &day, bool printHolidays)
{
    QString text;
    for (const QString &typed : day.texts)
        text += typed + u'\r';
    // Trimming drops the joining space when the entry or the holiday is missing.
    return text + QString(day.entry + u' ' + (printHolidays ? day.holiday : QString())).trimmed();
}

/// Blank for a day with nothing to list.
QString dayLine(int number, const DayNotes &day, bool printEntries)
{
    const QString typed = day.texts.join(u' ').trimmed();
    const QString entry = printEntries ? day.entry : QString();
    if (typed.isEmpty() && entry.isEmpty())
        return {};

    // An entry pads the number even while entries do not print: the 5th becomes `05`.
    const int digits = day.entry.isEmpty() ? 1 : 2;
    const QString line = QString::number(number).rightJustified(digits, u'0') + u' ' + typed;
    return printEntries ? line + u' ' + entry : line;
}

} // namespace

CellTexts replaceThem(const MonthNotes &month)
{
    CellTexts cells;
    for (int day = 1; day <= highestDay(month.grid); ++day)
        cells[month.grid.cellOf(day) - 1] = cellText(month.days[day - 1], month.printHolidays);
    return cells;
}

QStringList holidayMarks(const MonthNotes &month, const QString &symbol)
{
    QStringList marks(DayGrid::cellCount);
    for (int day = 1; day <= month.grid.dayCount(); ++day) {
        if (!month.days[day - 1].holiday.isEmpty())
            marks[month.grid.cellOf(day) - 1] = symbol;
    }
    return marks;
}

CellTexts replaceThemCd(const MonthNotes &month)
{
    CellTexts lines;
    auto next = lines.begin();
    for (int day = 1; day <= highestDay(month.grid); ++day) {
        if (const QString line = dayLine(day, month.days[day - 1], month.printHolidays); !line.isEmpty())
            *next++ = line;
    }
    return lines;
}

} // namespace tovalin
