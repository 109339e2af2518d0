#pragma once

#include "content/layouts/pieces/boxes.h"
#include "content/layouts/pieces/draft.h"
#include "engine/daygrid.h"

namespace tovalin::content {

inline constexpr int weeksPerMonth = 6;
/// The last cell of a month's grid that can hold a day, counted from 1.
inline constexpr int lastDayCell = DayGrid::cellCount - 1;

enum class Names { Full, Short, Letters };

/// The field with the name of a weekday; Sunday is 0.
QString weekdayField(int weekday, Names names);

/// A line between every two rows, or every two columns, where the theme wants grid lines.
void ruleRows(Draft &draft, const Grid &grid);
void ruleColumns(Draft &draft, const Grid &grid);

/// A small month of numbers, under its weekday bar.
struct NumberMonth {
    /// The expression of a cell, with %1 for its number.
    QString cell;
    double textScale = 1;
    /// The condition under which the weekday bar prints.
    QString bar;
    double panelOpacity = 1;
    /// The expression of the small print below a cell's number, if there is any.
    QString note;
};

void numberMonth(Draft &draft, QRectF box, const NumberMonth &month);

/// The twelve months of a year, each under its name.
void yearOfMonths(Draft &draft, const QList<QRectF> &boxes, double textScale);

/// The month before and the month after, each on a light panel of its own, where the theme wants them.
void neighborMonths(Draft &draft, const QRectF &previous, const QRectF &next, double radius);

} // namespace tovalin::content
