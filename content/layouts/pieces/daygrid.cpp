/*
 * Builds the date grid of a wall calendar by putting pieces on a Draft, ground before text, since
 * later pieces lie above earlier ones. The style's gap picks one of two builds: at 0 a single
 * ruled panel lies under the whole month, above 0 each day gets a tile. dayGrid() fills the cells
 * that can hold a day and returns the grid, which fillLastWeek() then needs to place its parts in
 * the remaining cells. What depends on the month's data or the theme is not branched on here but
 * stored with the pieces as print conditions.
 */
#include "content/layouts/pieces/daygrid.h"

#include "content/layouts/pieces/imprint.h"
#include "content/layouts/pieces/style.h"
#include "platform/report/painting/placement.h"

namespace tovalin::content {

namespace {

// Only the proportion counts, since dayPicture() scales this to its box.
constexpr QSizeF dayPictureFrame{78, 55};
constexpr int lastCell = daysPerWeek * weeksPerMonth - 1;
const ImprintFields imprint{"cwallimages", "wl_"};

// Cells count from 0 in this code but from 1 in field names: cell 0 of `sday` is `sday1`.
QString ofCell(const QString &stem, int cell)
{
    return stem + QString::number(cell + 1);
}

/// Only the weekday bar's role gives a rectangle the theme's grid pen.
Piece gridOutline(Draft &draft, const QRectF &box)
{
    return draft.rectangle(box, Fill::WeekdayBar).outlineOnly().when(option::gridLines);
}

Piece tint(Draft &draft, const QRectF &box)
{
    return draft.rectangle(box, Fill::WeekdayBar).faded(0.09).when(option::dateArea);
}

void weekdayNames(Draft &draft, const QRectF &box, const GridStyle &style)
{
    const Grid names{box, daysPerWeek, 1, style.gap};
    // Without a gap one bar runs behind all the names; with a gap each name gets its own, its
    // corner radius capped at half the bar's height.
    if (style.gap == 0)
        draft.rectangle(box, Fill::WeekdayBar).when(option::weekdayBar);
    for (int weekday = 0; weekday < daysPerWeek; ++weekday) {
        const QRectF name = names.cell(weekday);
        if (style.gap > 0)
            draft.rectangle(name, Fill::WeekdayBar)
                .rounded(std::min(style.radius, box.height() / 2))
                .when(option::weekdayBar);
        draft.field(weekdayField(weekday, style.names), inset(name, 0.05, 0.01), type::weekday.times(1.3));
    }
}

void ruledPanel(Draft &draft, const Grid &grid, const GridStyle &style)
{
    // Index 34, the end of the fifth week. In the sixth row only cells 35 and 36, a Sunday and a
    // Monday, can hold days.
    constexpr int fifthSaturday = 5 * daysPerWeek - 1;
    draft.rectangle(grid.area, Fill::DateArea).when(option::dateArea);
    if (style.shading == Shading::Weekends) {
        // Sundays are tinted through all six rows but Saturdays through five, because the sixth
        // Saturday is among the cells left to the caller.
        tint(draft, grid.span(0, fifthSaturday + 1));
        tint(draft, grid.span(daysPerWeek - 1, fifthSaturday));
    } else if (style.shading == Shading::AlternateWeeks) {
        for (int sunday = 0; sunday < fifthSaturday; sunday += 2 * daysPerWeek)
            tint(draft, grid.span(sunday, sunday + daysPerWeek - 1));
    }
    ruleRows(draft, grid);
    ruleColumns(draft, {grid.span(0, fifthSaturday), daysPerWeek});
    // Three columns give two lines in the sixth row, left of cells 36 and 37. The rest of the row
    // stays open for what the caller puts there.
    ruleColumns(draft, {grid.span(fifthSaturday + 1, lastDayCell), 3});
    gridOutline(draft, grid.area);
}

void tile(Draft &draft, const QRectF &box, int cell, const GridStyle &style)
{
    // A week has an odd number of days, so a tile leans the other way from those above and below
    // it as well as from those beside it.
    const double lean = style.playful ? (cell % 2 ? 1.3 : -1.3) : 0;
    const auto shape = [&](Piece piece) { return piece.rounded(style.radius).turned(lean); };
    // The outer brackets make a `not` in front apply to both halves.
    const QString isUsed = QString("(%1 or %2)").arg(ofCell("sday", cell), exists(ofCell("dimg", cell)));

    // A cell with neither number nor picture gets only this pale tile, with no tint or outline.
    shape(draft.rectangle(box, Fill::DateArea)).faded(0.35).when(option::dateArea).when("not " + isUsed);
    draft.when(isUsed, [&] {
        shape(draft.rectangle(box, Fill::DateArea)).when(option::dateArea);
        // Saturday's cell 6 gives 0 and Sunday's cell 7 gives 1, so one comparison catches both.
        if (style.shading == Shading::Weekends && (cell + 1) % daysPerWeek < 2)
            shape(tint(draft, box));
        shape(gridOutline(draft, box));
    });
}

void day(Draft &draft, const QRectF &box, int cell, const GridStyle &style)
{
    const QString number = ofCell("sday", cell);
    const QString onPicture = exists(ofCell("dimg", cell));
    // The picture goes on first so that the number and the text lie above it.
    dayPicture(draft, cell, inset(box, 0.025), style.radius * 0.8);

    QRectF text = inset(box, 0.07, 0.05);
    const QRectF head = takeTop(text, style.numberScale * (style.playful ? 0.19 : 0.16));
    // The playful corner is square, so rounding by half its width turns the bubble into a circle.
    const QRectF corner =
        aligned({head.height() * (style.playful ? 1 : 1.3), head.height()}, head, style.numberSide);
    if (style.playful) {
        const QColor &bubble = color::confetti.at(cell % color::confetti.size());
        draft.rectangle(corner, bubble)
            .faded(0.45)
            .rounded(corner.width() / 2)
            .when(number + " and not " + onPicture);
    }
    draft.field(number, corner, type::dayNumber.times(style.numberScale))
        .aligned(style.playful ? Qt::AlignCenter : style.numberSide)
        .platedWhen(onPicture);

    // On a picture the text is smaller and keeps to the foot, so that it hides little.
    const QString dayText = ofCell("phonenumbers.sedit", cell);
    // Both fields hold the same text under opposite conditions, so only one of them prints.
    draft.field(dayText, text, type::dayText.times(1.5)).aligned(style.textPlace).when("not " + onPicture);
    draft.field(dayText, text, type::dayText.times(1.15))
        .aligned(Qt::AlignHCenter | Qt::AlignBottom)
        .platedWhen(always)
        .when(onPicture);
}

} // namespace

Grid dayGrid(Draft &draft, QRectF box, const GridStyle &style)
{
    // takeTop() shrinks `box`, so the grid has to be made after this line or it would run under
    // the names.
    const QRectF names = takeTop(box, weekdayBarHeight, style.gap);
    const Grid grid{box, daysPerWeek, weeksPerMonth, style.gap};
    if (style.gap == 0)
        ruledPanel(draft, grid, style);
    weekdayNames(draft, names, style);
    // Counted from 1, `lastDayCell` is one past the last index wanted here: the loop covers cells
    // 0 to 36.
    for (int cell = 0; cell < lastDayCell; ++cell) {
        if (style.gap > 0)
            tile(draft, grid.cell(cell), cell, style);
        day(draft, grid.cell(cell), cell, style);
    }
    return grid;
}

void dayPicture(Draft &draft, int cell, const QRectF &box, double radius)
{
    // A box of 2 by 1.1 gets a picture about 1.56 wide and 1.1 high, standing at its foot.
    const QSizeF size = dayPictureFrame.scaled(box.size(), Qt::KeepAspectRatio);
    draft.picture(ofCell("dimg", cell), aligned(size, box, Qt::AlignBottom)).rounded(radius);
}

void imprintOrNotes(Draft &draft, const QRectF &box)
{
    // No rule styles a label, so it takes a grey that shows on light and dark alike.
    draft.label("Notes", inset(box, 0.09, 0.07), {9, true, Qt::darkGray})
        .aligned(Qt::AlignLeft | Qt::AlignTop)
        .when("not " + imprint.isChosen());
    imprint.place(draft, box);
}

void imprintPanel(Draft &draft, const QRectF &box)
{
    draft.rectangle(box, Fill::DateArea).when(option::dateArea).when(imprint.isChosen());
    imprint.place(draft, box);
}

void fillLastWeek(Draft &draft, const Grid &grid, const GridStyle &style)
{
    // Cells 37 to 39; the neighbouring months take 40 and 41.
    const QRectF spare = grid.span(lastDayCell, lastCell - 2);
    const bool isTiled = style.gap > 0;
    if (isTiled) {
        draft.rectangle(spare, Fill::DateArea).rounded(style.radius).when(option::dateArea);
        gridOutline(draft, spare).rounded(style.radius);
    }
    imprintOrNotes(draft, spare);

    // Tiles are already parted by the gap. On the ruled panel this margin keeps the months' panels
    // off the grid lines.
    const double margin = isTiled ? 0 : 0.04;
    neighborMonths(draft, inset(grid.cell(lastCell - 1), margin), inset(grid.cell(lastCell), margin),
                   isTiled ? style.radius : margin);
}

} // namespace tovalin::content
