/*
 * Applies a styling to a layout in two passes: the style rules run over the objects first, then
 * the day fields of the month arrays are coloured by the event marks, if there are any. The second
 * pass must come last, because the rules set the same pen.
 */
#include "engine/restyling.h"

#include "engine/gridvalues.h"
#include "engine/stylerules.h"

#include <QRegularExpression>

namespace tovalin {

namespace {

void commonCode(Layout &layout, const Styling &styling)
{
    const StyleRules rules = styleRules(styling);
    for (LayoutObject &object : layout.objects) {
        for (const StyleRule &rule : rules) {
            if (rule.matches(object))
                rule.write(object);
        }
    }
}

/// Colours the fields that show a cell of a month array, such as `march[12]`.
void dateColorPdf(Layout &layout, const Theme &theme, const EventMarks &marks)
{
    static const QRegularExpression dayField("^(" + monthArrayNames().join(u'|') + R"()\[(\d*))");

    for (LayoutObject &object : layout.objects) {
        // `March[12]` is lowered and yields `march` and 12, so 12 is looked up in `marks[2]`.
        const QRegularExpressionMatch match = dayField.match(object.expr.toLower());
        if (object.objtype != ObjectType::Field || !match.hasMatch())
            continue;
        const QSet<int> &marked = marks[monthArrayNames().indexOf(match.captured(1))];
        object.pen = marked.contains(match.captured(2).toInt()) ? theme.eventColor : theme.dayNumbers.color;
    }
}

} // namespace

void restyle(Layout &layout, const Styling &styling)
{
    commonCode(layout, styling);
    if (styling.events)
        dateColorPdf(layout, styling.theme, *styling.events);
}

} // namespace tovalin
