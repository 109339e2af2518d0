/*
 * Supplies invented texts and a sample month, and renders a layout with them as a small picture.
 * samplePage() thickens the layout's lines, has renderPage() fill it with sampleValues(), then
 * paints a landscape over the box of the first wall photo and an edge around the whole.
 * sampleTexts() is also open to other callers that need texts to show a page with.
 */
#include "content/layouts/pictures/samplepage.h"

#include "common/data/rows/dates.h"
#include "common/data/rows/page.h"
#include "common/data/rows/settings.h"
#include "common/data/rows/theme.h"
#include "content/layouts/pictures/sketch.h"
#include "engine/daygrid.h"
#include "engine/gridvalues.h"
#include "engine/rowvalues.h"
#include "platform/report/pageimage.h"
#include "platform/report/sheet.h"

#include <QPainter>

namespace tovalin::content {

namespace {

PageValues sampleValues()
{
    // A month that runs into a sixth week.
    const DayGrid month(2027, 5);
    // With Sunday first, 1 May 2027 is a Saturday and takes cell 7. The 31st then lands in cell
    // 37, past the 35 cells of five weeks.
    DayCells days;
    // cellOf() counts from 1 and the array from 0, hence the - 1.
    days.cells[month.cellOf(9) - 1] = "Mother's Day";
    days.cells[month.cellOf(19) - 1] = "Emma's birthday";
    days.cells[month.cellOf(31) - 1] = "Memorial Day";

    PageValues values;
    setRow(values, PageTexts::schema, sampleTexts());
    setRow(values, MonthNames::schema, {});
    setRow(values, Theme::schema, {});
    setRow(values, wallPageSchema, {});
    setRow(values, DayCells::schema, days);
    values.set("startyear", month.year());
    values.set("pickedmonth", MonthNames().name(month.month()));
    // datePage() passes this same name to bindingHoles().
    values.set("datedots", false);
    loadDays(values, month.year());
    loadCommonDays(values, month);
    for (int cell = 1; cell < DayGrid::cellCount; ++cell)
        values.set(QString("dimg%1").arg(cell), QString());
    return values;
}

} // namespace

PageTexts sampleTexts()
{
    // Each paragraph ends in a blank line, so that they can be joined in any order.
    const QString year = "What a year it has been! We moved into the yellow house in March, planted far too "
                         "many tomatoes, and learned that a puppy can eat an entire birthday cake.\n\n";
    const QString summer = "In summer we drove to the coast with the windows down. The children built a sand "
                           "castle that outlasted two tides, and Grandpa caught the only fish.\n\n";
    const QString wishes = "Every page of this calendar holds a moment that we want to keep. Hang it where "
                           "you will see it each morning, and fill its days with plans to visit us.\n\n";

    PageTexts texts;
    texts.plannerNames = {"Mom", "Dad", "Emma", "Jack"};
    texts.backCoverHeading = "Our Year";
    texts.backCoverText = year + summer + wishes + "With love from all of us";
    // The columns start with different paragraphs, so that they can be told apart side by side.
    texts.backCoverColumns = {year + summer + wishes + year, summer + wishes + year,
                              wishes + year + summer + wishes};

    Directory &directory = texts.directory;
    directory.parents.fill("555-0142");
    directory.friends.fill("Aunt Rose  555-0117");
    directory.services.fill("555-0168");
    directory.restaurants.fill("Corner Pizzeria  555-0190");
    directory.addresses.fill("The Millers\n12 Orchard Lane\nSpringfield");
    directory.notes = "Recycling goes out on Tuesdays.";
    return texts;
}

// `layout` is taken by value, so the thicker lines stay in this copy and never reach the caller's
// layout.
QImage samplePage(Layout layout, QSize bounds)
{
    // Hairlines would vanish at this size.
    for (LayoutObject &object : layout.objects)
        object.pensize *= 4;
    QImage image = renderPage({layout, sampleValues()}, bounds);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on, the painter takes the layout's own units, so object boxes can be used as they
    // are. An image 440 wide for a page 11 wide gives 40 pixels to the unit.
    painter.scale(image.width() / layout.size.width(), image.height() / layout.size.height());
    for (const LayoutObject &object : layout.objects) {
        if (object.expr == "cwallimages.wl_img1")
            paintScenery(painter, object.box, 0);
    }
    // paintEdge() opens a painter of its own, and Qt allows only one active painter on an image at
    // a time.
    painter.end();

    paintEdge(image);
    return image;
}

} // namespace tovalin::content
