/*
 * Publishes month grids as named values: twelve arrays for a year, or one month's cells with the
 * small months before and after it. Loading and clearing share `setMonth`, so both write the same
 * names, and clearing passes empty lists to turn them blank.
 */
#include "engine/gridvalues.h"

#include "common/data/calendarstart.h"
#include "engine/daygrid.h"
#include "platform/report/pagevalues.h"

namespace tovalin {

namespace {

constexpr int weeksPerSmallMonth = 6;

struct SmallMonth {
    QString name;
    QStringList cells;
};

SmallMonth smallMonth(const DayGrid &grid)
{
    return {englishMonthName(grid.month()), grid.cells()};
}

void setSmallMonth(PageValues &values, const QString &nameValue, const QString &cellPrefix,
                   const SmallMonth &month)
{
    values.set(nameValue, month.name);
    // Runs on across the weeks, so `w2s1` shows index 7. Six weeks make 42 cells but a grid has
    // 38; `value()` gives an empty string for the last four, as it does for a cleared month.
    int cell = 0;
    for (int week = 1; week <= weeksPerSmallMonth; ++week) {
        for (int weekday = 1; weekday <= daysPerWeek; ++weekday)
            values.set(cellPrefix + QString("w%1s%2").arg(week).arg(weekday), month.cells.value(cell++));
    }
}

void setMonth(PageValues &values, const QStringList &cells, const SmallMonth &previous,
              const SmallMonth &next)
{
    for (int cell = 1; cell <= DayGrid::cellCount; ++cell)
        values.set(QString("sday%1").arg(cell), cells.value(cell - 1));
    setSmallMonth(values, "sprevmonth", "pm", previous);
    setSmallMonth(values, "snextmonth", "nm", next);
}

} // namespace

// A name's position in the list is its month number less one, which `loadDays` counts on.
const QStringList &monthArrayNames()
{
    static const QStringList names{"jan",  "feb", "march", "april", "may", "june",
                                   "july", "aug", "sep",   "oct",   "nov", "dec"};
    return names;
}

void loadDays(PageValues &values, int year)
{
    for (int month = 1; month <= monthsPerYear; ++month)
        values.setArray(monthArrayNames()[month - 1], DayGrid(year, month).cells());
}

void loadCommonDays(PageValues &values, const DayGrid &grid)
{
    setMonth(values, grid.cells(), smallMonth(grid.previous()), smallMonth(grid.next()));
}

void clearCommonDays(PageValues &values)
{
    setMonth(values, {}, {}, {});
}

} // namespace tovalin
