/*
 * Pins down which objects of a layout are restyled, under which rule sets and with which values.
 * The helpers build objects with stored values that the sample theme does not contain, and
 * restyled() runs restyle() on a layout holding just one of them. The two table tests start their
 * expectation from the object as stored and change only what the rule should, so that comparing
 * whole objects also shows a member changed by mistake.
 */
#include "engine/restyling.h"

#include "platform/report/expression.h"
#include "platform/report/layout.h"
#include "support/matchers.h"

namespace tovalin::test {

namespace {

using enum RuleSet;

const QList<RuleSet> calendars{Wall, CdCase, Annual, Order, AnnualOrder};
// Sets in which the height of a rectangle of code 4 decides its colour.
const QList<RuleSet> wallLike{Wall, Order, AnnualOrder};
const QList<RuleSet> others{Card, Poster, Book};
const QColor storedPen(1, 2, 3);
const QColor storedFill(4, 5, 6);

/// No two of its styles or colours are alike.
Styling distinctStyling()
{
    Styling styling{};
    Theme &t = styling.theme;
    int n = 10;
    // Styles get the numbers 11 to 24 and colours 25 to 31, so a value found in a result tells
    // which member it came from. The blanks around each face show whether restyle() trims it.
    for (TextStyle *style : {&t.year, &t.month, &t.weekdays, &t.dayNumbers, &t.dayTexts, &t.caption,
                             &t.imprintName, &t.imprintAddress, &t.imprintTagline, &t.cardTitle,
                             &t.cardMessage, &t.bookText, &t.posterText, &styling.cornerTexts}) {
        ++n;
        *style = {QString(" Face %1 ").arg(n), n, n % 4, QColor(n, 0, 0)};
    }
    for (QColor *color : {&t.backgroundColor, &t.pictureBorderColor, &t.gridColor, &t.weekdayBarColor,
                          &t.dateAreaColor, &t.messageBoxColor, &t.eventColor})
        *color = QColor(0, ++n, 0);
    t.gridWidth = 3;
    return styling;
}

const Styling sample = distinctStyling();
// Refers into sample, which must stand first, as these globals are initialised from top to bottom.
const Theme &theme = sample.theme;

LayoutObject stored(ObjectType type, const QString &expr = {}, int code = 0)
{
    return {.objtype = type,
            .objcode = code,
            .expr = expr,
            .fontface = "Stored",
            .pen = storedPen,
            .fill = storedFill,
            .pensize = 7,
            .offset = 0};
}

LayoutObject field(const QString &expr, int code = 0)
{
    return stored(ObjectType::Field, expr, code);
}

LayoutObject rectangle(int code, double vpos = 0, const QString &comment = {})
{
    LayoutObject object = stored(ObjectType::Rectangle, {}, code);
    object.box.moveTop(vpos);
    object.comment = comment;
    return object;
}

LayoutObject restyled(const LayoutObject &object, RuleSet rules, std::optional<EventMarks> events = {})
{
    Layout layout{.objects = {object}};
    restyle(layout, {rules, theme, sample.cornerTexts, std::move(events)});
    return layout.objects.first();
}

} // namespace

TEST(Restyling, TextsTakeTheirStyleUnderTheirRuleSetsAndNoOther)
{
    // Cases without sets must stay as stored, except that a field takes the poster text under
    // Poster. Among them are near misses such as a leading blank, and a label whose number is in
    // quotes.
    const struct {
        LayoutObject object;
        QList<RuleSet> sets;
        TextStyle style;
    } cases[] = {
        {field("startyear", 1), calendars, theme.year},
        {field(monthAndYearExpression, 1), calendars, theme.month},
        {field("MONTHS.Mo_Name12", 1), calendars, theme.month},
        {field("days.sunday", 1), calendars, theme.weekdays},
        {field("sday38", 1), calendars, theme.dayNumbers},
        {field("march[7]", 1), calendars, theme.dayNumbers},
        {stored(ObjectType::Label, "1"), calendars, theme.dayNumbers},
        {field("phonenumbers.sedit27", 1), calendars, theme.dayTexts},
        {field("cwallimages.wl_co1txt", 1), calendars, theme.imprintName},
        {field("cwallimages.wl_co3txt", 1), calendars, theme.imprintAddress},
        {field("cwallimages.wl_co4txt", 1), calendars, theme.imprintTagline},
        {field("cwallimages.wl_lrtxt", 1), wallLike, sample.cornerTexts},
        {field("cwallimages.wl_caption", 1), wallLike, theme.caption},
        {field("ccdcaseimages.it_caption", 1), {CdCase, Order, AnnualOrder}, theme.caption},
        {field("cannualimages.it_caption", 1), {Annual, AnnualOrder}, theme.caption},
        {field("ccard.headertext", 1), {Card}, theme.cardTitle},
        {field("ccard.messagetex", 1), {Card}, theme.cardMessage},
        {field("cbook.caption4"), {Book}, theme.bookText},
        {field("days.th", 1)},
        {field(" startyear", 1)},
        {field("nmw1s1", 1)},
        {stored(ObjectType::Label, R"("1")")},
        {stored(ObjectType::Picture, "startyear")},
    };
    for (const auto &[object, sets, ownStyle] : cases) {
        for (RuleSet rules : calendars + others) {
            // Under Poster the expression of a field does not matter: startyear takes Face 11
            // under Wall and Face 23 under Poster, and stays as stored under Card.
            const bool posterText = rules == Poster && object.objtype == ObjectType::Field;
            LayoutObject expected = object;
            if (sets.contains(rules) || posterText) {
                const TextStyle &style = posterText ? theme.posterText : ownStyle;
                expected.fontface = style.face.trimmed();
                expected.fontsize = style.size;
                expected.fontstyle = style.style;
                expected.pen = style.color;
            }
            EXPECT_TRUE(restyled(object, rules) == expected) << object.expr << " under set " << int(rules);
        }
    }
}

TEST(Restyling, ShapesTakeTheColoursOfTheirRoleAndPlace)
{
    const LayoutObject line = stored(ObjectType::Line);
    // A row that leaves out pen and width says that the stored ones must stay. Code 4 changes its
    // role at a top of exactly 14062.5, hence the rows just before and after it, while CdCase and
    // Annual take no notice of the height. The message box comment is matched in capitals or mixed
    // letters, and code 9 overrules it for the fill but not for the pen.
    const struct {
        LayoutObject object;
        QList<RuleSet> sets;
        QColor fill;
        QColor pen = storedPen;
        double pensize = 7;
    } cases[] = {
        {rectangle(4, 14062.4), calendars, theme.backgroundColor},
        {rectangle(4, 14062.5), wallLike, theme.weekdayBarColor, theme.gridColor, 3},
        {rectangle(4, 14062.6), wallLike, theme.dateAreaColor},
        {rectangle(4, 14062.5), {CdCase, Annual}, theme.backgroundColor},
        {rectangle(4, 14062.6), {CdCase, Annual}, theme.backgroundColor},
        {rectangle(5), calendars, theme.dateAreaColor},
        {rectangle(6), calendars, theme.weekdayBarColor, theme.gridColor, 3},
        {rectangle(8), calendars, theme.pictureBorderColor},
        {rectangle(9), calendars, theme.pictureBorderColor},
        {rectangle(7, 20000, "MESSAGEBOX"), calendars, storedFill},
        {line, calendars, theme.gridColor, theme.gridColor, 1},
        {line, others, storedFill},
        {rectangle(8), others, theme.backgroundColor, theme.gridColor, 3},
        {rectangle(0, 0, "MessageBox, rounded"), {Card, Book}, theme.messageBoxColor, Qt::black, 1},
        {rectangle(0, 0, "MESSAGEBOX"), {Poster}, theme.backgroundColor, theme.gridColor, 3},
        {rectangle(9, 0, "MESSAGEBOX"), others, theme.pictureBorderColor, Qt::black, 1},
    };
    // Counts from 1 for the failure message, as the shapes here have no expression to name them
    // by.
    int row = 0;
    for (const auto &[object, sets, fill, pen, pensize] : cases) {
        ++row;
        for (RuleSet rules : sets) {
            LayoutObject expected = object;
            expected.fill = fill;
            expected.pen = pen;
            expected.pensize = pensize;
            // The bool becomes 1 for a line in a calendar and 0 for everything else.
            expected.offset = object == line && calendars.contains(rules);
            EXPECT_TRUE(restyled(object, rules) == expected) << "row " << row << " under set " << int(rules);
        }
    }
}

TEST(Restyling, OnlyTheFieldsOfMarkedDaysTakeTheEventColour)
{
    EventMarks marks;
    // Index 2 is March, so its days 1 and 12 are marked.
    marks[2] = {1, 12};

    for (const char *marked : {"march[1]", "MARCH[12]"})
        EXPECT_EQ(restyled(field(marked), Annual, marks).pen, theme.eventColor) << marked;
    // march[120] guards against matching by the first digits, and may[12] against marking a day in
    // every month. Even mar[12] is expected to take the day numbers' colour.
    for (const char *plain : {"march[13]", "march[120]", "march[0]", "may[12]", "mar[12]"})
        EXPECT_EQ(restyled(field(plain), Annual, marks).pen, theme.dayNumbers.color) << plain;
    EXPECT_EQ(restyled(stored(ObjectType::Label, "march[12]"), Annual, marks).pen, storedPen);
}

} // namespace tovalin::test
