/*
 * Drives the annual calendar's designer window by clicks, drags and typed text, then checks the
 * screen, the stored page and the printed sheet. The fixture reaches that sheet in two ways:
 * previewed() goes through the open window, while ordered() lays out the order's page from what is
 * stored. Messages gather in desktop until takeMessageTexts() removes them, so each such check
 * covers what was said since the one before.
 */
#include "annualcal/annualdesigner.h"

#include "platform/report/expression.h"
#include "platform/report/pageimage.h"
#include "printing/pages.h"
#include "support/driving/designertest.h"
#include "support/driving/previews.h"

using namespace testing;

namespace tovalin::test {
namespace {

class AnnualDesigning : public DesignerTest<AnnualDesigner, ProductId::Annual>
{
protected:
    // Without a preview, value(0) yields an empty sheet, so the test fails in its expectations and
    // doesn't read past the end of a list.
    Sheet previewed() { return previewedFrom(designer(), "printannual", "Preview Calendar").value(0); }

    Sheet ordered()
    {
        // No window takes part, so text that was typed but not stored can't show up here. first()
        // needs the order to have at least one page.
        return runLayout(*installation, orderPages(*installation, OrderKind::Annual, "Family").first());
    }
};

// Lists the expressions of the fields drawn in the color, in layout order. A test that gives one
// theme style a color of its own can thus tell which fields took that style.
QStringList fieldsIn(const QColor &color, const Sheet &sheet)
{
    QStringList fields;
    for (const LayoutObject &object : sheet.layout.objects) {
        if (object.objtype == ObjectType::Field && object.pen == color)
            fields << object.expr;
    }
    return fields;
}

TEST_F(AnnualDesigning, EveryLayoutPrintsAsItIsShownWithItsCaptionStyleAndEventDays)
{
    // clang-format off
    const std::pair<QString, QList<QRect>> layouts[]{
        {"A1", {{57, 31, 373, 280}}},
        {"A2", {{0, 0, 484, 362}}},
        {"A3", {{45, 29, 208, 276}, {270, 29, 171, 129}, {270, 176, 171, 129}}},
        {"A4", {{61, 30, 114, 86}, {61, 126, 114, 86}, {61, 222, 114, 86}, {209, 29, 208, 276}}},
        {"A5", {{55, 32, 171, 129}, {259, 32, 171, 129}, {55, 178, 171, 129}, {259, 178, 171, 129}}},
        {"A6", {{89, 33, 171, 129}, {221, 178, 171, 129}}},
        {"B1", {{56, 36, 114, 86}, {186, 36, 114, 86}, {317, 36, 114, 86},
                {56, 132, 114, 86}, {186, 132, 114, 86}, {317, 132, 114, 86},
                {56, 228, 114, 86}, {186, 228, 114, 86}, {317, 228, 114, 86}}},
        {"B2", {{141, 37, 208, 276}}},
        {"B3", {{30, 33, 208, 276}, {252, 33, 208, 276}}},
        {"B4", {{83, 65, 89, 67}, {201, 30, 89, 67}, {322, 65, 89, 67},
                {35, 145, 89, 67}, {187, 136, 89, 67}, {365, 145, 89, 67},
                {83, 222, 89, 67}, {201, 259, 89, 67}, {322, 222, 89, 67}}},
    };
    // clang-format on
    const QColor eventColor(90, 20, 30);
    const QColor captionColor(20, 90, 30);
    installation->themes().add(
        {.name = "Plain", .eventColor = eventColor, .caption = {.color = captionColor}});
    // Only the first of these dates is to print. The second falls in 2028, and the third has false
    // where the others have true.
    installation->dateSets().replace({{"Club", "Match", {2027, 3, 14}, 2027, true},
                                      {"Club", "Final", {2028, 4, 2}, 2028, true},
                                      {"School", "Fair", {2027, 5, 8}, 2027, false}});
    chooseTheme(designer(), "Plain");

    for (const auto &[code, slots] : layouts) {
        SCOPED_TRACE(code);
        prepareMarkers(0, slots);
        chooseLayout(designer(), code);
        EXPECT_EQ(slotFrames(designer()), sizesOf(slots));

        // The order comes first, so that it cannot live on the style that a preview left in the layout.
        for (const Sheet &sheet : {ordered(), previewed()}) {
            EXPECT_TRUE(showsArrangement(renderPage(sheet, {400, 600}), slots, 484));
            // The cells of a month count from the Sunday of its first week. 1 March 2027 is a
            // Monday and takes cell 2, so the match on the 14th stands in cell 15.
            EXPECT_EQ(fieldsIn(eventColor, sheet), QStringList{"march[15]"});
            EXPECT_EQ(fieldsIn(captionColor, sheet), QStringList{"cannualimages.it_caption"});
        }
    }
}

TEST_F(AnnualDesigning, WarnsOfTrimmingOnceForEachOpeningAndAfterTheSizeCheck)
{
    chooseLayout(designer(), "B2");
    placePicture(designer(), "tall.jpg", slotOf(designer(), 1));
    EXPECT_EQ(page().pictures[0], "ProjectImages\\Family_Image01.jpg");

    const auto resize = HasText("Please resize these images to fit correctly: Image 1\n");
    const auto trimming = HasText("your image may get trimmed");
    chooseLayout(designer(), "A2");
    chooseLayout(designer(), "A2");
    // The first choice of A2 gives the size message and then the trimming one. The second gives
    // the size message alone, since trimming has been mentioned in this opening.
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(resize, trimming, resize));

    // Closing the window resets the trimming message. The size check speaks as soon as the window
    // is open again, while trimming waits until A2 is chosen.
    closeDesigner();
    EXPECT_EQ(highlighted(designer(), "layoutList"), "A2");
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(resize));
    chooseLayout(designer(), "A2");
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(resize, trimming));
}

TEST_F(AnnualDesigning, ANewYearAndATypedCaptionPrintAtOnce)
{
    inModal([&] { click(designer(), "editStart"); }, "startyear",
            [](QWidget &dialog) {
                type(dialog, "year", "2032");
                click(dialog, "Close");
            });
    EXPECT_EQ(textOf(designer(), "start"), "2032");
    // 1 February 2032 is a Sunday, so cell 29 holds day 29, which exists because 2032 is a leap
    // year. In 2027 the month starts on a Monday and the same cell would hold 28.
    EXPECT_EQ(Expression("startyear + \" \" + feb[29]").text(previewed().values), "2032 29");

    type(designer(), "caption", "A leap year");
    // No other control is used between typing and ordering, so the caption must be stored by the
    // order itself.
    click(designer(), "order");
    EXPECT_TRUE(shownWindow("approval"));
    EXPECT_EQ(page().texts[Page::caption], "A leap year");
}

TEST_F(AnnualDesigning, APreviewLowersAnEmptyImprintButWaitsForALogoThatIsBeingCropped)
{
    using Kind = Imprint::Kind;
    openTab(designer(), "Imprint Info");
    click(designer(), "Text and Image");
    type(designer(), "imprintLine1", "Rowing Club");
    previewed();
    // The imprint has a line but no picture, so the preview lowers its kind from text and image to
    // text alone.
    EXPECT_EQ(page().imprint.kind, Kind::Text);

    click(designer(), "Image Only");
    dragPicture(designer(), "wide.jpg", control(designer(), "imprintSlot"));
    // The dropped picture is still open for cropping. The preview stops with a message and must
    // not lower the kind, although no picture has been stored yet.
    click(designer(), "preview");
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre("Save or cancel the picture first."));
    EXPECT_EQ(page().imprint.kind, Kind::Picture);
    zoomToCover(designer());
    click(designer(), "savePicture");
    // Compares the whole imprint: the saved picture is there, and the line typed earlier is gone.
    EXPECT_TRUE((page().imprint == Imprint{Kind::Picture, {}, "ProjectImages\\Family_CoImage.jpg"}));
}

TEST_F(AnnualDesigning, AnEmptyImprintLeavesNoMarkOnAnOrderThatWasNeverPreviewed)
{
    // Rendered before the imprint is touched, as the image to compare with.
    const QImage without = renderPage(ordered(), {200, 300});
    openTab(designer(), "Imprint Info");
    click(designer(), "Text and Image");
    click(designer(), "order");
    // An order, unlike a preview, leaves the kind as chosen. The printed page itself has to leave
    // out the empty imprint, down to the last pixel.
    EXPECT_EQ(page().imprint.kind, Imprint::Kind::Both);
    EXPECT_TRUE(renderPage(ordered(), {200, 300}) == without);
}

TEST_F(AnnualDesigning, LeavesTheTicksOfOtherDesignersAlone)
{
    installation.addProject(ProductId::Wall, "Birthdays");
    installation->checkLists().tickOnly("Birthdays");
    previewed();
    // The tick belongs to a wall calendar project. It is looked up both in the check lists and in
    // the rows on disk, so a preview that changed either one would be noticed.
    EXPECT_EQ(installation->checkLists().tickedDayTexts(1).size(), 1);
    EXPECT_EQ(installation.rowsOnDisk("ucaldata").value(0).value("calname"), "Birthdays");
}

TEST_F(AnnualDesigning, EverySampleMonthShowsTheThemeAndColoursItsDayNumbers)
{
    installation->themes().add({.name = "Loud",
                                .category = "Plaid",
                                .showWeekdayBar = false,
                                .weekdayBarColor = Qt::cyan,
                                .dateAreaColor = Qt::yellow});
    prepare(0, [](Page &page) { page.theme = "Loud"; });
    EXPECT_EQ(textOf(designer(), "themeCategory"), "Plaid");
    EXPECT_THAT(itemsOf(designer(), "themeList"), Contains("Tuxedo"));

    for (int number = 1; number <= 3; ++number) {
        const QString month = QString("sampleMonth%1").arg(number);
        // Cyan is the color of the weekday bar, which these sample months show even though the
        // theme turns it off.
        EXPECT_EQ(colorAt(month, {10, 30}), Qt::cyan);
        EXPECT_EQ(colorAt(month, {2, 46}), Qt::yellow);
        // Each month gets a color of its own. If a click on the second month did nothing, the
        // theme would still hold (1, 0, 0) from the first and the check for (2, 0, 0) would fail.
        desktop.colors = {QColor(number, 0, 0)};
        click(control(designer(), month), "dayNumbers");
        EXPECT_EQ(installation->themes().find("Loud")->dayNumbers.color, QColor(number, 0, 0));
    }
}

TEST_F(AnnualDesigning, FitsASmallScreenWithTheLongestName)
{
    // W is among the widest letters, so thirty of them ask for the most room.
    const QString name(30, 'W');
    installation.addProject(ProductId::Annual, name);
    // Made directly and not through designer(), because the window has to open the project with
    // the long name.
    AnnualDesigner window(*installation, name);
    showWindow(window);
    for (const QString tab : {"Layouts", "Themes", "Imprint Info"}) {
        openTab(window, tab);
        EXPECT_TRUE(fitsSmallScreen(window)) << tab;
        screenshot(window, "annual-" + tab);
    }

    // The Help address is taken from the service sites, so they are set before the click.
    setServiceSites();
    click(window, "Help");
    EXPECT_THAT(desktop.addresses, ElementsAre(QUrl("https://calendar.test/support.html")));
}

} // namespace
} // namespace tovalin::test
