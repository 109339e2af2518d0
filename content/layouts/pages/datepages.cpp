#include "content/layouts/pages/pages.h"

#include "common/layouts/datepagelayout.h"
#include "content/layouts/pieces/daygrid.h"
#include "content/layouts/pieces/photos.h"
#include "content/layouts/pieces/style.h"
#include "platform/report/expression.h"

namespace tovalin::content {

namespace {

/// Clear of the binding above and the trim all round.
constexpr QRectF content = QRectF({}, wallPaper).adjusted(0.5, 0.52, -0.5, -0.45);
const Type title = type::month.times(2.4);

void gridWithLastWeek(Draft &draft, const QRectF &box, const GridStyle &style)
{
    fillLastWeek(draft, dayGrid(draft, box, style), style);
}

/// Room for a list by hand.
void linedPanel(Draft &draft, const QRectF &box, int lines)
{
    draft.rectangle(box, Fill::DateArea).when(option::dateArea);
    ruleRows(draft, {box, 1, lines});
}

/// Rounded tiles under a large month name, with the year across from it.
void designer(Draft &draft, QRectF rest)
{
    QRectF head = takeTop(rest, 0.9, 0.06);
    draft.field("startyear", takeRight(head, 2.5), type::year.times(1.25)).aligned(Qt::AlignRight);
    draft.field("pickedmonth", head, type::month.times(2.9)).aligned(Qt::AlignLeft);
    gridWithLastWeek(draft, rest, {.gap = 0.06, .radius = 0.08, .shading = Shading::Weekends});
}

/// The classic ruled grid under a centred title.
void classic(Draft &draft, QRectF rest)
{
    draft.field(monthAndYearExpression, takeTop(rest, 0.82, 0.08), title);
    gridWithLastWeek(draft, rest, {});
}

/// One line of the planner: weekday, number, picture and text, and room for each of the family.
void plannerDay(Draft &draft, QRectF line, int cell)
{
    const QString number = QString("sday%1").arg(cell + 1);
    if ((cell + 1) % daysPerWeek < 2)
        draft.rectangle(line, Fill::WeekdayBar).faded(0.09).when(option::dateArea);
    draft
        .field(weekdayField(cell % daysPerWeek, Names::Short), takeLeft(line, 0.42),
               type::weekday.times(0.85))
        .when(number);
    draft.field(number, takeLeft(line, 0.34), type::dayNumber.times(1.5));
    line.setWidth(1.62);

    const QString hasPicture = exists(QString("dimg%1").arg(cell + 1));
    const auto text = [&] {
        return draft
            .field(QString("phonenumbers.sedit%1").arg(cell + 1), inset(line, 0.02, 0.005),
                   type::dayText.times(1.3))
            .aligned(Qt::AlignLeft);
    };
    text().when("not " + hasPicture);
    dayPicture(draft, cell, inset(takeRight(line, 0.42), 0.015), 0.02);
    text().when(hasPicture);
}

/// A list of days with a column for each of four names. Returns the room below it.
QRectF plannerList(Draft &draft, QRectF box, int firstCell, int count)
{
    constexpr double lineHeight = 0.3133;
    constexpr double dayWidth = 2.38;
    const QRectF head = takeTop(box, 0.3);
    const Grid lines{takeTop(box, count * lineHeight, 0.08), 1, count};
    const Grid names{head.adjusted(dayWidth, 0, 0, 0), 4};

    draft.rectangle(names.area, color::panel);
    for (int name = 0; name < names.count(); ++name)
        draft.field(QString("days.name%1").arg(name + 1), inset(names.cell(name), 0.03),
                    {11, true, color::ink});
    draft.rectangle(lines.area, Fill::DateArea).when(option::dateArea);
    draft.rectangle({lines.area.topLeft(), QSizeF(0.42, lines.area.height())}, Fill::WeekdayBar)
        .when(option::weekdayBar);
    for (int line = 0; line < count; ++line)
        plannerDay(draft, lines.cell(line), firstCell + line);
    ruleRows(draft, lines);
    for (int name = 0; name < names.count(); ++name) {
        const QPointF top = names.cell(name).topLeft();
        draft.line(top, {top.x(), lines.area.bottom()}).when(option::gridLines);
    }
    return box;
}

void familyPlanner(Draft &draft, QRectF rest)
{
    constexpr int firstWeeks = 3 * daysPerWeek;
    QRectF head = takeTop(rest, 0.86, 0.08);
    const Grid halves{rest, 2, 1, 0.16};
    imprintPanel(draft, takeRight(head, halves.cell(1).width(), halves.gap));
    draft.field(monthAndYearExpression, head, title).aligned(Qt::AlignLeft);
    plannerList(draft, halves.cell(0), 0, firstWeeks);
    QRectF foot = plannerList(draft, halves.cell(1), firstWeeks, lastDayCell - firstWeeks);
    const Grid months{takeRight(foot, 3.1, 0.08), 2, 1, 0.08};
    linedPanel(draft, foot, 5);
    neighborMonths(draft, months.cell(0), months.cell(1), 0);
}

/// Numbers on the right and shaded weekends, like a desk diary.
void diary(Draft &draft, QRectF rest)
{
    draft.field(monthAndYearExpression, takeTop(rest, 0.74, 0.06), title).aligned(Qt::AlignLeft);
    gridWithLastWeek(draft, rest,
                     {.names = Names::Short,
                      .shading = Shading::Weekends,
                      .numberSide = Qt::AlignRight,
                      .numberScale = 2.4});
}

/// A side column for the title, a list by hand and the neighbouring months.
void sidebar(Draft &draft, QRectF rest)
{
    takeTop(rest, 0.1);
    QRectF side = takeLeft(rest, 2.05, 0.2);
    draft.field("pickedmonth", takeTop(side, 0.6), type::month.times(1.8));
    draft.field("startyear", takeTop(side, 0.55, 0.14), type::year);
    const Grid months{takeBottom(side, 2.75, 0.1), 1, 2, 0.1};
    neighborMonths(draft, months.cell(0), months.cell(1), 0);
    linedPanel(draft, side, 12);

    const Grid grid = dayGrid(draft, rest, {.names = Names::Short});
    imprintOrNotes(draft, grid.span(lastDayCell, grid.count() - 1));
}

/// Banded weeks with large, centred numbers.
void bandedWeeks(Draft &draft, QRectF rest)
{
    draft.field(monthAndYearExpression, takeTop(rest, 0.82, 0.08), title).aligned(Qt::AlignRight);
    gridWithLastWeek(draft, rest,
                     {.shading = Shading::AlternateWeeks,
                      .numberSide = Qt::AlignHCenter,
                      .numberScale = 2.5,
                      .textPlace = Qt::AlignTop});
}

/// The days come first; the title stands at the foot, between the neighbouring months.
void titleAtFoot(Draft &draft, QRectF rest)
{
    takeTop(rest, 0.1);
    QRectF foot = takeBottom(rest, 1.1, 0.14);
    const QRectF previous = takeLeft(foot, 1.47, 0.2);
    const QRectF next = takeRight(foot, 1.47, 0.2);
    neighborMonths(draft, previous, next, 0.04);
    draft.field(monthAndYearExpression, foot, type::month.times(2.8));

    const Grid grid = dayGrid(draft, rest, {.shading = Shading::Weekends, .numberScale = 1.9});
    imprintOrNotes(draft, grid.span(lastDayCell, grid.count() - 1));
}

/// The most room to write: a slim title, and the date area out to the paper's edges.
void edgeToEdge(Draft &draft, QRectF rest)
{
    draft.field(monthAndYearExpression, takeTop(rest, 0.56, 0.06), type::month.times(1.9));
    QRectF margins = draft.page();
    margins.setTop(rest.top());
    draft.rectangle(takeTop(margins, weekdayBarHeight), Fill::WeekdayBar).when(option::weekdayBar);
    draft.rectangle(margins, Fill::DateArea).when(option::dateArea);
    gridWithLastWeek(draft, rest.adjusted(-0.15, 0, 0.15, 0.1), {.numberScale = 1.9});
}

/// The title runs up the left edge, beside square tiles.
void upright(Draft &draft, QRectF rest)
{
    takeTop(rest, 0.1);
    const QRectF side = takeLeft(rest, 1.05, 0.12);
    draft
        .field(monthAndYearExpression, centeredOn(side.center(), side.size().transposed()),
               type::month.times(3.3))
        .turned(-90);
    gridWithLastWeek(draft, rest, {.gap = 0.035, .names = Names::Short, .numberSide = Qt::AlignRight});
}

/// Leaning, bubbly tiles under a title amid confetti.
void fun(Draft &draft, QRectF rest)
{
    const QRectF head = takeTop(rest, 0.95, 0.08);
    const std::pair<QPointF, double> dots[] = {{{0.2, 0.6}, 0.3},   {{0.62, 0.24}, 0.2},
                                               {{0.95, 0.7}, 0.16}, {{1.35, 0.36}, 0.36},
                                               {{1.78, 0.74}, 0.2}, {{2.08, 0.28}, 0.14}};
    auto color = color::confetti.begin();
    for (const auto &[place, size] : dots) {
        for (const QPointF center : {head.topLeft() + place, head.bottomRight() - place})
            draft.rectangle(centeredOn(center, {size, size}), *color).rounded(size / 2);
        ++color;
    }
    draft.field(monthAndYearExpression, inset(head, 2.3, 0.06), type::month.times(2.7)).turned(-2);
    gridWithLastWeek(
        draft, rest,
        {.gap = 0.09, .radius = 0.2, .numberScale = 1.8, .textPlace = Qt::AlignBottom, .playful = true});
}

/// In the order of the designs' numbers.
constexpr std::array designs{designer,    classic,     familyPlanner, diary,   sidebar,
                             bandedWeeks, titleAtFoot, edgeToEdge,    upright, fun};

} // namespace

Layout datePage(const DatePageLayout &layout)
{
    Draft draft(wallPaper);
    background(draft);
    designs.at(layout.number() - 1)(draft, content);
    bindingHoles(draft, Qt::TopEdge, "datedots");
    return draft.layout(layout.previewReportName());
}

} // namespace tovalin::content
