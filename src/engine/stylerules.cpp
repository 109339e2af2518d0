/*
 * Builds the ordered list of rules for a kind of page. A test picks objects by type, code,
 * position or the start of a text, and a writer sets some of their style fields; a rule pairs the
 * two. Order carries meaning: an object may match several rules, and a later one overwrites what
 * an earlier one set, so broad rules stand before the exceptions to them.
 */
#include "engine/stylerules.h"

#include "engine/restyling.h"

#include <algorithm>

namespace tovalin {

namespace {

using Test = decltype(StyleRule::matches);
using Writer = decltype(StyleRule::write);

/// The `objcode` of a book's captions.
constexpr int bookCaption = 0;

/// Background rectangles at this height are weekday boxes; those further down are date boxes.
constexpr double weekdayRow = 14062.5;

// What a rule matches.

Test every(ObjectType type)
{
    return [=](const LayoutObject &object) { return object.objtype == type; };
}

Test coded(ObjectType type, int code)
{
    return [=](const LayoutObject &object) { return object.objtype == type && object.objcode == code; };
}

// `text` names the member to compare, so one test serves both `expr` and `comment`. The prefixes
// are alternatives, and case is ignored.
Test beginning(ObjectType type, QString LayoutObject::*text, const QStringList &prefixes)
{
    return [=](const LayoutObject &object) {
        return object.objtype == type && std::ranges::any_of(prefixes, [&](const QString &prefix) {
                   return (object.*text).startsWith(prefix, Qt::CaseInsensitive);
               });
    };
}

Test fields(const QStringList &prefixes)
{
    return beginning(ObjectType::Field, &LayoutObject::expr, prefixes);
}

Test rectangles(Fill role)
{
    return coded(ObjectType::Rectangle, int(role));
}

template <typename Comparison>
Test backgroundsWhoseTopIs(Comparison compare, double vpos)
{
    // `rectangles()` is called once here, and the test keeps its result along with its own copies
    // of `compare` and `vpos`.
    return [=, isBackground = rectangles(Fill::Background)](const LayoutObject &object) {
        return isBackground(object) && compare(object.box.top(), vpos);
    };
}

// What a rule writes.

Writer text(const TextStyle &style)
{
    // Captures a copy of the style, so the rule does not depend on the styling it was made from.
    return [=](LayoutObject &object) {
        object.fontface = style.face.trimmed();
        object.fontsize = style.size;
        object.fontstyle = style.style;
        object.pen = style.color;
    };
}

Writer fill(const QColor &color)
{
    return [=](LayoutObject &object) { object.fill = color; };
}

// With the defaults the outline is black with a pen size of 1, which replaces any grid outline
// that an earlier rule wrote.
Writer outlinedFill(const QColor &color, const QColor &pen = Qt::black, int pensize = 1)
{
    return [=](LayoutObject &object) {
        object.fill = color;
        object.pen = pen;
        object.pensize = pensize;
    };
}

Writer gridFill(const QColor &color, const Theme &theme)
{
    return outlinedFill(color, theme.gridColor, theme.gridWidth);
}

// Fill and pen share the grid colour, and the pen size stays at 1 whatever `theme.gridWidth` is.
Writer gridLine(const Theme &theme)
{
    return [paint = outlinedFill(theme.gridColor, theme.gridColor)](LayoutObject &object) {
        paint(object);
        object.offset = 1;
    };
}

// The tables.

StyleRules calendarRules(const Theme &theme, const QStringList &captions)
{
    // Names are matched by their start: `mar` covers `march[12]`, and `sday` covers `sday1` to
    // `sday38`. The two border roles share one colour. `captions` lets the page kinds that share
    // this table name their own caption fields.
    return {
        {fields({"startyear"}), text(theme.year)},
        {fields({"pickedmonth", "months.mo_name"}), text(theme.month)},
        {fields({"days.mon", "days.tue", "days.wed", "days.thu", "days.fri", "days.sat", "days.sun"}),
         text(theme.weekdays)},
        {fields({"sday", "jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"}),
         text(theme.dayNumbers)},
        {beginning(ObjectType::Label, &LayoutObject::expr, {"1"}), text(theme.dayNumbers)},
        {fields({"phonenumbers.sedit"}), text(theme.dayTexts)},
        {rectangles(Fill::WeekdayBar), gridFill(theme.weekdayBarColor, theme)},
        {every(ObjectType::Line), gridLine(theme)},
        {rectangles(Fill::Background), fill(theme.backgroundColor)},
        {rectangles(Fill::DateArea), fill(theme.dateAreaColor)},
        {rectangles(Fill::PictureBorder), fill(theme.pictureBorderColor)},
        {rectangles(Fill::InnerBorder), fill(theme.pictureBorderColor)},
        {fields(captions), text(theme.caption)},
        {fields({"cwallimages.wl_co1txt"}), text(theme.imprintName)},
        {fields({"cwallimages.wl_co2txt", "cwallimages.wl_co3txt"}), text(theme.imprintAddress)},
        {fields({"cwallimages.wl_co4txt"}), text(theme.imprintTagline)},
    };
}

StyleRules wallRules(const Styling &styling, const QStringList &captions)
{
    const Theme &theme = styling.theme;
    // These go last so that they overrule the plain background fill: a background rectangle with
    // its top at 14062.5 is painted as a weekday box, one at 15000 takes the date colour, and one
    // at 9000 keeps the background colour.
    const StyleRules additions{
        {backgroundsWhoseTopIs(std::greater(), weekdayRow), fill(theme.dateAreaColor)},
        {backgroundsWhoseTopIs(std::equal_to(), weekdayRow), gridFill(theme.weekdayBarColor, theme)},
        {fields({"cwallimages.wl_ultxt", "cwallimages.wl_urtxt", "cwallimages.wl_lltxt",
                 "cwallimages.wl_lrtxt"}),
         text(styling.cornerTexts)},
    };
    return calendarRules(theme, captions) + additions;
}

} // namespace

StyleRules styleRules(const Styling &styling)
{
    const Theme &theme = styling.theme;

    const QString wallCaption = "cwallimages.wl_caption";
    const QString cdCaseCaption = "ccdcaseimages.it_caption";
    const QString annualCaption = "cannualimages.it_caption";

    // Matches every rectangle, so in the lists below it has to stand before the message box and
    // border rules, whose work it would otherwise overwrite.
    const StyleRule ground{every(ObjectType::Rectangle), gridFill(theme.backgroundColor, theme)};
    const StyleRule messageBox{beginning(ObjectType::Rectangle, &LayoutObject::comment, {"MESSAGEBOX"}),
                               outlinedFill(theme.messageBoxColor)};
    const StyleRule border{rectangles(Fill::PictureBorder), outlinedFill(theme.pictureBorderColor)};

    // There is no default case, so compilers can warn when a new `RuleSet` value is not handled.
    switch (styling.rules) {
    case RuleSet::Wall:
        return wallRules(styling, {wallCaption});
    case RuleSet::Order:
        return wallRules(styling, {wallCaption, cdCaseCaption});
    case RuleSet::AnnualOrder:
        return wallRules(styling, {wallCaption, cdCaseCaption, annualCaption});
    case RuleSet::CdCase:
        return calendarRules(theme, {cdCaseCaption});
    case RuleSet::Annual:
        return calendarRules(theme, {annualCaption});
    case RuleSet::Card:
        return {{fields({"ccard.headertext"}), text(theme.cardTitle)},
                {fields({"ccard.messagetex"}), text(theme.cardMessage)},
                ground,
                messageBox,
                border};
    case RuleSet::Poster:
        return {{every(ObjectType::Field), text(theme.posterText)}, ground, border};
    case RuleSet::Book:
        // Only fields with code 0 take the book's text style, whereas a poster styles every field.
        return {{coded(ObjectType::Field, bookCaption), text(theme.bookText)}, ground, messageBox, border};
    }
    Q_UNREACHABLE();
}

} // namespace tovalin
