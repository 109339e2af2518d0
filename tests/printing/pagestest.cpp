/*
 * Checks the page plans behind previews and orders: the layout, paper, values and theme that each
 * page receives, and what making a plan changes in the stored data. preview plans one page of
 * "Trip" and order plans the whole run, so a test can hold one against the other. start comes
 * before change and preview, because both rely on the product that it stores. Where a plan alone
 * does not tell enough, runLayout turns it into a sheet whose objects or pixels are compared.
 */
#include "printing/pages.h"

#include "platform/core/files.h"
#include "platform/report/pageimage.h"
#include "platform/report/painting/pictureframe.h"
#include "support/installation/testinstallation.h"
#include "support/matchers.h"
#include "support/scripteddesktop.h"

namespace tovalin::test {

namespace {

// Stored values can end in blanks, as the day cell "5 Skiing " does, so they are trimmed before
// comparison.
QString text(const PagePlan &plan, const QString &name)
{
    return plan.values.value(name).toString().trimmed();
}

class Pages : public testing::Test
{
protected:
    /// Adds the project "Trip", which starts in November 2027.
    void start(ProductId id)
    {
        product = id;
        installation.addProject(id, "Trip", {11, 2027});
    }

    void change(int page, const Change<Page> &change)
    {
        installation->pages(Product::of(product)).update("Trip", page, change);
    }

    PagePlan preview(int page = 0, Side side = Side::Picture)
    {
        return previewPlan(*installation, product, "Trip", page, side);
    }

    QList<PagePlan> order(OrderKind kind) { return orderPages(*installation, kind, "Trip"); }

    ScriptedDesktop desktop;
    TestInstallation installation;
    ProductId product{};
};

} // namespace

TEST_F(Pages, WallMonthsRunFromTheStartEachWithItsOwnYearLayoutAndTheme)
{
    // A second project with other dates would show up in the months below if rows of the two were
    // mixed.
    installation.addProject(ProductId::Wall, "Trip 2", {3, 2040});
    start(ProductId::Wall);
    installation->themes().add({.name = "Mine"});
    installation->monthNames().update([](MonthNames &months) { months.names[0] = "Enero"; });
    // No such layout exists for the cover, which then falls back to wallcalendara1.
    change(0, [](Page &page) { page.layout = "Z9"; });
    change(1, [](Page &page) {
        page.layout = "E7";
        // 0 stands for the tenth date layout, pwalldates10.
        page.datePageLayout = 0;
        page.theme = "Mine";
    });
    // A theme that is not there gives way to Tuxedo.
    change(2, [](Page &page) { page.theme = "Deleted"; });

    const QList<PagePlan> plans = order(OrderKind::Wall);
    // One cover, twelve months of two pages, the back cover and the notes page: 1 + 24 + 1 + 1 =
    // 27.
    ASSERT_EQ(plans.size(), 27);
    QStringList months;
    // Skips the cover and takes four months with two plans each, enough to pass the turn of the
    // year.
    for (const PagePlan &plan : plans.mid(1, 8))
        months << QStringList{plan.layout, text(plan, "pickedmonth"), text(plan, "startyear"),
                              plan.styling->theme.name}
                      .join(u' ');
    EXPECT_THAT(months, testing::ElementsAre(
                            "wallcalendara1 November 2027 Tuxedo", "pwalldates1 November 2027 Tuxedo",
                            "wallcalendara1 December 2027 Tuxedo", "pwalldates1 December 2027 Tuxedo",
                            "wallcalendare7 Enero 2028 Mine", "pwalldates10 Enero 2028 Mine",
                            "wallcalendara1 February 2028 Tuxedo", "pwalldates1 February 2028 Tuxedo"));
    EXPECT_EQ(plans[0].layout, "wallcalendara1");
    // The months fill places 1 to 24, so this is the date page of the twelfth month counted from
    // November.
    EXPECT_EQ(text(plans[24], "pickedmonth"), "October");
    EXPECT_EQ(plans[26].layout, "CreateNotesPage");
    // A single preview has to work out the year as the full order does: January comes after the
    // start in November 2027.
    EXPECT_EQ(text(preview(1), "startyear"), "2028");
}

TEST_F(Pages, OnlyPreviewsCarryMarks)
{
    // Names the marks that are switched on, followed by the watermark's text; a plan without
    // either gives an empty string.
    const auto marks = [](const PagePlan &plan) {
        QStringList set;
        for (const char *mark : {"punchdots", "coverdots", "datedots"}) {
            if (plan.values.value(mark).toBool())
                set << mark;
        }
        return set.join(u' ') + text(plan, "watermarktext");
    };
    start(ProductId::Wall);
    installation.addProject(ProductId::Annual, "Year");

    EXPECT_EQ(marks(preview(0)), "coverdots datedots");
    EXPECT_EQ(marks(preview(5, Side::Dates)), "punchdots datedots");
    EXPECT_EQ(marks(previewPlan(*installation, ProductId::Annual, "Year")), "Previewing");
    for (const PagePlan &plan : order(OrderKind::Wall) + orderPages(*installation, OrderKind::Annual, "Year"))
        EXPECT_EQ(marks(plan), "") << plan.layout;
}

TEST_F(Pages, BackCoverKindsChooseTheirLayouts)
{
    // An empty preview means that this kind cannot be previewed, although the order still gets a
    // blank page in its place.
    const struct {
        QString code;
        QString preview;
        QString order;
        bool themed = false;
    } cases[] = {
        {"B", "phonedirectory", "pphonedirectory"},
        {"C", "annualsmall", "pannualsmall", true},
        {"E", "backcovertext", "pbackcovertext"},
        {"F", "backcover3column", "pbackcover3column"},
        {"G", "backcoverfullbleed", "wallcalendara2", true},
        {"A1", {}, "BlankBackCover"},
        {"D", {}, "BlankBackCover"},
    };
    start(ProductId::Wall);
    installation->themes().add({.name = "Back"});
    for (const auto &kind : cases) {
        SCOPED_TRACE(kind.code);
        // The theme, year and caption are set for each kind, so the checks show which kinds take
        // them up and which leave them alone.
        change(13, [&](Page &page) {
            page.backCoverCode = kind.code;
            page.backCoverYear = 2028;
            page.theme = "Back";
            page.texts[Page::caption] = "Left over";
        });
        // The back cover follows the front cover and the 24 month pages.
        const PagePlan plan = order(OrderKind::Wall)[25];
        EXPECT_EQ(plan.layout, kind.order);
        EXPECT_NO_THROW(renderPage(runLayout(*installation, plan), {100, 100})); // it has all that it reads
        if (kind.preview.isEmpty())
            EXPECT_THAT([&] { preview(13); }, FailsNaming("no back cover"));
        else
            EXPECT_EQ(preview(13).layout, kind.preview);

        // An assertion that stops the test, since the next lines reach into styling.
        ASSERT_EQ(plan.styling.has_value(), kind.themed);
        if (kind.themed) {
            EXPECT_EQ(plan.styling->theme.name, "Back");
            EXPECT_FALSE(plan.styling->events);
            // Cells count from Sunday. 1 February 2028 is a Tuesday and takes cell 3, so the 29th
            // takes 3 + 28 = 31, which also proves the leap year.
            EXPECT_EQ(text(plan, "feb[31]"), "29");
            // The caption stored with the page must not print on this cover.
            EXPECT_EQ(text(plan, "cwallimages.wl_caption"), "");
        }
    }
}

TEST_F(Pages, APreviewForgetsDayPicturesThatAreGoneAndAnOrderDoesNot)
{
    const QString kept = "ProjectImages\\Trip_11DayImage37.jpg";
    const QString gone = "ProjectImages\\Trip_11DayImage01.jpg";
    start(ProductId::Wall);
    // The file only has to exist; its content is no picture at all.
    writeFile(installation->resolve(kept), "picture");
    installation->dayPictures().update("Trip", 11, [&](DayPictures &row) {
        row.cells.front() = gone;
        row.cells.back() = kept;
    });

    // The order is planned first, because the preview further down clears the lost picture from
    // the stored row and would leave nothing to test.
    EXPECT_EQ(text(order(OrderKind::Wall)[2], "dimg1"), gone);
    EXPECT_EQ(installation->dayPictures().get("Trip", 11).cells.front(), gone);

    const PagePlan plan = preview(11, Side::Dates);
    EXPECT_EQ(text(plan, "dimg1"), "");
    EXPECT_EQ(text(plan, "dimg37"), kept);
    // The preview does not just skip the lost picture, it also saves the row without it.
    EXPECT_EQ(installation->dayPictures().get("Trip", 11).cells.front(), "");
}

TEST_F(Pages, AnImprintWithNothingInItLeavesNoMarkOnADatePage)
{
    start(ProductId::Wall);
    const auto printed = [&](const Imprint &imprint) {
        // Place 2 of the order is the date page of November, the month whose imprint changes.
        change(11, [&](Page &page) { page.imprint = imprint; });
        return renderPage(runLayout(*installation, order(OrderKind::Wall).at(2)), {400, 400});
    };
    const QImage without = printed({});
    // One imprint has a kind but no lines, the other no lines and a picture file that is gone.
    // Both must match the page without an imprint pixel for pixel.
    EXPECT_TRUE(printed({Imprint::Kind::Text}) == without);
    EXPECT_TRUE(printed({Imprint::Kind::Both, {}, "ProjectImages\\gone.jpg"}) == without);
}

TEST_F(Pages, CdCaseMonthsHaveCellsOnTheFrontAndLinesOnTheBack)
{
    start(ProductId::CdCase);
    installation.addProject(ProductId::CdCase, "Trip 2");
    installation->monthNames().update([](MonthNames &months) { months.names[0] = "Enero"; });
    installation->dayTexts().update("Trip", 1, [](DayTexts &row) { row.days[4] = "Skiing"; });
    change(0, [](Page &page) { page.layout = "A4"; });
    change(1, [](Page &page) { page.layout = "A5"; });

    const QList<PagePlan> plans = order(OrderKind::CdCase);
    // The cover and a blank page come first, then two plans for each month: November at 2 and 3,
    // December at 4 and 5, January at 6 and 7.
    EXPECT_EQ(plans[0].layout, "cdcalendarpdf3cover");
    EXPECT_EQ(plans[1].layout, "cdcalendarpdfblank");
    EXPECT_EQ(plans[6].layout, "cdcalendarpdf5");
    EXPECT_EQ(text(plans[6], "pickedmonth"), "Enero");
    // With the first on a Saturday, which is cell 7, the fifth falls in cell 7 + 4 = 11.
    EXPECT_EQ(text(plans[6], "phonenumbers.sedit11"), "Skiing"); // January 2028 begins on a Saturday
    EXPECT_EQ(plans[7].layout, "cdcalendar4");
    // The back lists only days that have a text, so the fifth moves up to the first line and
    // brings its number along.
    EXPECT_EQ(text(plans[7], "phonenumbers.sedit1"), "5 Skiing");

    EXPECT_EQ(text(preview(0), "startyear"), "2027");
    const PagePlan back = preview(1, Side::Dates);
    EXPECT_EQ(text(back, "pickedmonth") + text(back, "startyear"), "January2028");
    // The lines of the back are also stored with the project, and those of "Trip 2" must stay
    // untouched.
    EXPECT_EQ(installation->dayCells().get("Trip").cells[0], "5 Skiing ");
    EXPECT_EQ(installation->dayCells().get("Trip 2").cells[0], "");
    // Both sides of a month preview on the order's paper.
    EXPECT_EQ(back.paper, plans[7].paper);
    EXPECT_EQ(preview(1).paper, plans[6].paper);
}

TEST_F(Pages, TheLayoutCodeTurnsThePaper)
{
    // The sizes are in layout units, 10000 to the inch: a card of 70500 by 50500 measures 7.05 by
    // 5.05 inches. The code alone decides which side is the longer one.
    const struct {
        OrderKind kind;
        QString code;
        QString layout;
        QSizeF preview;
        QSizeF order;
    } cases[] = {
        // A card's preview shows it on the order's paper.
        {OrderKind::Card, "D3", "card30", {70500, 50500}, {70500, 50500}},
        {OrderKind::Card, "E1", "card31", {50500, 70500}, {50500, 70500}},
        {OrderKind::Poster, "A7", "poster7", {120000, 180000}, {119000, 179000}},
        {OrderKind::Poster, "A8", "poster8", {180000, 120000}, {179000, 119000}},
    };
    for (const auto &item : cases) {
        // start adds "Trip" anew for each case, so the one from the case before has to go first.
        removeProjectRows(*installation, "Trip");
        start(Product::of(item.kind).id);
        change(0, [&](Page &page) { page.layout = item.code; });
        EXPECT_EQ(preview().layout, item.layout);
        EXPECT_EQ(preview().paper, item.preview) << item.layout;
        EXPECT_EQ(order(item.kind).first().paper, item.order) << item.layout;
    }
}

TEST_F(Pages, ACardAndEachPageOfACdCasePreviewTheirPhotosCutAsTheOrderCutsThem)
{
    constexpr int november = 11;
    const struct {
        OrderKind kind;
        int page;
        QString code;
        // November's front comes third in a CD case order, after the cover and the blank page,
        // hence place 2.
        int placeInOrder;
    } cases[] = {
        {OrderKind::Card, 0, "A6", 0},
        {OrderKind::Card, 0, "E3", 0},
        {OrderKind::CdCase, Page::frontCoverNumber, "A5", 0},
        {OrderKind::CdCase, november, "A3", 2},
    };
    // Only the proportions of a photo are needed to work out the cut, so no file is loaded.
    const QSizeF photo(1200, 900);
    for (const auto &item : cases) {
        SCOPED_TRACE(item.code.toStdString());
        removeProjectRows(*installation, "Trip");
        start(Product::of(item.kind).id);
        change(item.page, [&](Page &page) { page.layout = item.code; });
        const Sheet previewed = runLayout(*installation, preview(item.page));
        const Sheet ordered = runLayout(*installation, order(item.kind).at(item.placeInOrder));
        int photos = 0;
        for (const LayoutObject &object : previewed.layout.objects) {
            if (object.objtype != ObjectType::Picture || !object.expr.contains("it_img"))
                continue;
            // The preview and the order may use different layouts, so the matching frame is found
            // by its expression and not by its position.
            const auto inOrder = std::ranges::find(ordered.layout.objects, object.expr, &LayoutObject::expr);
            ASSERT_NE(inOrder, ordered.layout.objects.end()) << object.expr.toStdString();
            // Compares the part of the photo that each frame shows. The frames themselves may
            // differ in size or place.
            EXPECT_EQ(pictureFrame(previewed, object).printedPart(photo),
                      pictureFrame(ordered, *inOrder).printedPart(photo))
                << object.expr.toStdString();
            ++photos;
        }
        // Without this the test would pass if no object met the condition above.
        EXPECT_GT(photos, 0);
    }
}

TEST_F(Pages, AnAnnualLayoutFileKeepsThisYearsEventColoursAndNoOlderOnes)
{
    start(ProductId::Annual);
    change(0, [](Page &page) {
        page.layout = "B4";
        page.start.year = 0; // this year
    });
    const QColor eventColor = installation->themes().find("Tuxedo")->eventColor;
    // Makes the given date the only event, runs the annual page, and reads the layout file back
    // from disk for the day cells drawn in the event colour.
    const auto eventFields = [&](QDate date) {
        installation->dateSets().replace({{"Club", "Match", date, date.year(), true}});
        runLayout(*installation, order(OrderKind::Annual).first());
        QStringList fields;
        for (const LayoutObject &object : readLayout(installation->resolve("annual10.layout")).objects) {
            if (object.pen == eventColor && object.expr.contains(u'['))
                fields << object.expr;
        }
        return fields;
    };
    // 1 March 2027 is a Monday in cell 2, so the 14th lies in cell 15.
    EXPECT_EQ(eventFields({2027, 3, 14}), QStringList{"march[15]"});
    // 1 May 2027 is a Saturday in cell 7, so the 31st lies in cell 37. The March cell from the
    // first run must have lost its colour.
    EXPECT_EQ(eventFields({2027, 5, 31}), QStringList{"may[37]"});
}

TEST_F(Pages, TheDesignerLearnsWhichTextPrintsOnAPlate)
{
    // Under the cover's caption lies the whole photo of A5, which puts the caption on a plate once it prints.
    start(ProductId::CdCase);
    change(Page::frontCoverNumber, [](Page &page) { page.layout = "A5"; });
    // A copy of the stored page. Only this copy gets the photo below, and the caption lambda
    // refers to it, so the second call sees the change without a save.
    Page cover = installation->pages(Product::of(product)).get("Trip", Page::frontCoverNumber);
    const auto caption = [&] { return printedPage(*installation, product, cover).texts.at(Page::caption); };
    ASSERT_TRUE(caption());
    EXPECT_FALSE(caption()->plated) << "without a photo";
    EXPECT_EQ(caption()->object.expr, "ccdcaseimages.it_caption");

    cover.pictures[0] = "ProjectImages\\Trip_00Image01.jpg";
    // The photo has to be on disk before the caption is asked for again, since a name without a
    // file prints nothing.
    ASSERT_TRUE(QImage(QSize(400, 420), QImage::Format_RGB32).save(installation->resolve(cover.pictures[0])));
    EXPECT_TRUE(caption()->plated) << "on a photo";
}

} // namespace tovalin::test
