#pragma once

#include <QStringList>

// Day grids as the print-job values that layouts read.

namespace tovalin {

class DayGrid;
class PageValues;

/// The names of the arrays that hold the twelve grids of a year: "jan", "feb", "march" and so on.
const QStringList &monthArrayNames();

/// Sets the twelve month arrays.
void loadDays(PageValues &values, int year);

/// Sets the month's cells `sday1` to `sday38`, and the two small months beside it: `snextmonth` with the
/// cells `nmw1s1` to `nmw6s7`, by week and weekday, and `sprevmonth` with `pmw1s1` to `pmw6s7`.
void loadCommonDays(PageValues &values, const DayGrid &grid);

/// Sets the same values to blanks, for a cover that prints through a month's layout.
void clearCommonDays(PageValues &values);

} // namespace tovalin
