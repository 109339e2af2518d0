#pragma once

#include "common/data/rows/dates.h"

// The texts that a month's page prints through the project's row of day cells.

namespace tovalin {

struct MonthNotes;

using CellTexts = decltype(DayCells::cells);

/// Each day's notes in that day's grid cell: the typed texts, each ending its line, then the date-set entry
/// and the holiday.
CellTexts replaceThem(const MonthNotes &month);

/// For each cell of the month's grid, the symbol if its day is a holiday, else a blank.
QStringList holidayMarks(const MonthNotes &month, const QString &symbol);

/// The list on the back of a CD-case month: from the first cell on, one numbered line for each day that has
/// something to say. Holidays are not listed, and date-set entries only while holidays print.
CellTexts replaceThemCd(const MonthNotes &month);

} // namespace tovalin
