/*
 * Puts small months on a Draft as grids of fields, one field per cell that can hold a day.
 * yearOfMonths() puts a name over each box and leaves the rest to numberMonth(), which takes its
 * ground and bar from theme roles. neighborMonths() uses a denser form with fixed first colours on
 * its own panel. The line and weekday helpers also serve the large date grid.
 */
#include "content/layouts/pieces/months.h"

#include "content/layouts/pieces/style.h"
#include "engine/gridvalues.h"

namespace tovalin::content {

namespace {

void neighborMonth(Draft &draft, QRectF box, double radius, const QString &name, const QString &cellStem)
{
    draft.rectangle(box, color::panel).rounded(radius);
    box = inset(box, box.width() * 0.07, box.height() * 0.05);
    // Two rows more than the weeks: the month's name and the weekday letters.
    const Grid grid{box, daysPerWeek, weeksPerMonth + 2};
    // The type follows the row height, at 72 points to the inch: a box 1 inch high has rows of
    // 0.1125 inches, which gives 6.48 points.
    const double size = grid.cell(0).height() * 72 * 0.8;

    draft.field(name, grid.span(0, daysPerWeek - 1), {size, true, color::ink});
    for (int weekday = 0; weekday < daysPerWeek; ++weekday)
        draft.field(weekdayField(weekday, Names::Letters), grid.cell(daysPerWeek + weekday),
                    {size * 0.85, true, color::softInk});
    for (int cell = 0; cell < lastDayCell; ++cell) {
        // Week and day both count from 1: cell 9 with the stem `pm` is `pmw2s3`.
        const QString day =
            QString("%1w%2s%3").arg(cellStem).arg(cell / daysPerWeek + 1).arg(cell % daysPerWeek + 1);
        draft.field(day, grid.cell(2 * daysPerWeek + cell), {size * 0.92, false, color::ink});
    }
}

} // namespace

QString weekdayField(int weekday, Names names)
{
    // The lists must stay in the order of the Names values, which index them, and each must start
    // with Sunday.
    static const QStringList fields[] = {
        {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"},
        {"sun", "mon", "tue", "wed", "thu", "fri", "sat"},
        {"su", "m", "t", "w", "th", "f", "s"},
    };
    return "days." + fields[int(names)].at(weekday);
}

void ruleRows(Draft &draft, const Grid &grid)
{
    // Starting at 1 leaves out the outer edge, which is the caller's to draw.
    for (int row = 1; row < grid.rows; ++row) {
        const double y = grid.cell(row * grid.columns).top();
        draft.line({grid.area.left(), y}, {grid.area.right(), y}).when(option::gridLines);
    }
}

void ruleColumns(Draft &draft, const Grid &grid)
{
    for (int column = 1; column < grid.columns; ++column) {
        const double x = grid.cell(column).left();
        draft.line({x, grid.area.top()}, {x, grid.area.bottom()}).when(option::gridLines);
    }
}

void numberMonth(Draft &draft, QRectF box, const NumberMonth &month)
{
    // takeTop() shortens `box` within this line, so `days` must be made after it to get only what
    // lies below the bar.
    const Grid names{takeTop(box, box.height() * (month.note.isEmpty() ? 0.125 : 0.095)), daysPerWeek};
    const Grid days{box, daysPerWeek, weeksPerMonth};
    draft.rectangle(days.area, Fill::DateArea).faded(month.panelOpacity).when(option::dateArea);
    draft.rectangle(names.area, Fill::WeekdayBar).when(month.bar);
    ruleRows(draft, days);
    for (int weekday = 0; weekday < daysPerWeek; ++weekday)
        draft.field(weekdayField(weekday, Names::Short), names.cell(weekday),
                    type::weekday.times(month.textScale * 0.64));
    for (int cell = 0; cell < lastDayCell; ++cell) {
        QRectF day = days.cell(cell);
        // In a cell 1 inch high the note takes the lower 0.46 and the number keeps the upper 0.64,
        // so the two boxes overlap by 0.1.
        if (!month.note.isEmpty()) {
            // The note reaches up to the number's foot: digits leave the room below it empty.
            const QRectF note = takeBottom(day, day.height() * 0.46, -day.height() * 0.1);
            draft.field(month.note.arg(cell + 1), inset(note, 0.01, 0), type::dayText.times(0.68));
        }
        draft.field(month.cell.arg(cell + 1), day, type::dayNumber.times(month.textScale));
    }
}

void yearOfMonths(Draft &draft, const QList<QRectF> &boxes, double textScale)
{
    const QStringList &arrays = monthArrayNames();
    for (int month = 0; month < arrays.size(); ++month) {
        // A copy, since takeTop() cuts the name's strip off it. `boxes` needs an entry for every
        // month array.
        QRectF box = boxes.at(month);
        draft.field(QString("months.mo_name%1").arg(month + 1), takeTop(box, box.height() * 0.16, 0.02),
                    type::month.times(textScale * 0.85));
        // The `%1` is left in the expression for numberMonth() to fill with the cell's number,
        // counted from 1.
        numberMonth(draft, box, {arrays[month] + "[%1]", textScale, option::weekdayBar});
    }
}

void neighborMonths(Draft &draft, const QRectF &previous, const QRectF &next, double radius)
{
    draft.when(option::smallMonths, [&] {
        neighborMonth(draft, previous, radius, "sprevmonth", "pm");
        neighborMonth(draft, next, radius, "snextmonth", "nm");
    });
}

} // namespace tovalin::content
