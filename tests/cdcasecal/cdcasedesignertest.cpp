/*
 * Drives the CD case designer through its tabs, buttons and dialogs and compares three views of a
 * project: the window, the stored pages and the printed sheets. The fixture opens the project
 * Family, whose calendar starts in September, so tests begin on that month unless they open
 * another tab. Sheets come either from a preview button or straight from an order, and both are
 * rendered when a layout is checked. Several tests depend on the order of steps, because edits,
 * ticks and undo take effect at different moments.
 */
#include "cdcasecal/cdcasedesigner.h"

#include "platform/report/expression.h"
#include "platform/report/pageimage.h"
#include "printing/pages.h"
#include "support/driving/designertest.h"
#include "support/driving/previews.h"

using namespace testing;

namespace tovalin::test {
namespace {

constexpr int cover = Page::frontCoverNumber;

class CdCaseDesigning : public DesignerTest<CdCaseDesigner, ProductId::CdCase>
{
protected:
    Sheet previewed(const QString &button)
    {
        // If the preview yields no sheet, this gives an empty one, and the comparison in the test
        // fails instead of the access.
        return previewedFrom(designer(), "printcdcase", button).value(0);
    }

    // The position counts sheets in the order, not months: the cover is 0 and September, the start
    // month here, is 2.
    Sheet ordered(int position)
    {
        return runLayout(*installation, orderPages(*installation, OrderKind::CdCase, "Family").at(position));
    }

    // A single pixel of the sample month stands for the bar, so moving the bar within the sample
    // means moving this point.
    QColor weekdayBar() { return colorAt("sampleMonth", {3, 35}); }
};

TEST_F(CdCaseDesigning, EveryLayoutPrintsAsItIsShownOnTheCoverAndInAMonth)
{
    // Slots are given as x, y, width and height. A2, for example, has two slots of 160 by 221, the
    // second starting 191 to the right of the first.
    const std::pair<QString, QList<QRect>> layouts[]{
        {"A1", {{0, 1, 398, 255}}},
        {"A2", {{24, 22, 160, 221}, {215, 22, 160, 221}}},
        {"A3", {{0, 1, 203, 126}, {0, 126, 203, 125}, {202, 2, 197, 249}}},
        {"A4", {{0, 0, 199, 251}, {198, 0, 201, 126}, {198, 126, 201, 125}}},
        {"A5", {{0, 0, 399, 422}}},
        {"A6", {{117, 19, 160, 221}}},
    };
    const struct {
        int number;
        QString tab, previewButton;
        int positionInOrder;
    } places[]{{cover, "Cov", "previewCover", 0}, {september, "Sep", "previewCalendar", 2}};

    for (const auto &place : places) {
        openTab(designer(), place.tab);
        for (const auto &[code, slots] : layouts) {
            SCOPED_TRACE(place.tab + ' ' + code);
            // The markers are stored before the layout is chosen, so that the designer and both
            // printed sheets show the same pictures in the slots.
            prepareMarkers(place.number, slots);
            chooseLayout(designer(), code);
            EXPECT_EQ(slotFrames(designer()), sizesOf(slots));
            // The note belongs to layouts that reach the edge. A2 starts at 24, 22 and A6 at 117,
            // 19, so these two keep a margin all round and show no note.
            EXPECT_EQ(isShown("bleedNote"), code != "A2" && code != "A6");
            for (const Sheet &sheet : {ordered(place.positionInOrder), previewed(place.previewButton)})
                EXPECT_TRUE(showsArrangement(renderPage(sheet, {400, 500}), slots, 399));
        }
    }
}

TEST_F(CdCaseDesigning, OpensOnTheStartMonthAndShowsTheCoverWithoutDays)
{
    EXPECT_EQ(currentPageTab(designer()), "Sep");
    EXPECT_EQ(textOf(designer(), "monthHeading"), "September");
    EXPECT_FALSE(isShown("bleedNote")) << "nothing has been chosen yet";
    const QWidget &caption = control(designer(), "caption");
    // The geometry is copied, while the caption is a reference to the live box, so later lines
    // compare its new place with the one it had on September.
    const QRect monthCaption = caption.geometry();
    EXPECT_EQ(caption.font().pixelSize(), 11);
    type(designer(), "caption", "Harvest");

    openTab(designer(), "Cov");
    // The caption was typed on the September tab and must be in the stored page once another tab
    // has been opened.
    EXPECT_EQ(page(september).texts[Page::caption], "Harvest");
    EXPECT_FALSE(isShown("sampleMonth"));
    EXPECT_TRUE(isShown("positionNote"));
    EXPECT_LT(caption.y(), monthCaption.y());
    EXPECT_EQ(caption.font().pixelSize(), 15);
    placePicture(designer(), "wide.jpg", slotOf(designer(), 1));
    EXPECT_EQ(page(cover).pictures[0], "ProjectImages\\Family_00Image01.jpg");
    click(designer(), "Hide Used Images");
    // The wide picture is now on the cover, so hiding used images leaves only the tall one in the
    // list.
    EXPECT_THAT(listedPictures(designer()), ElementsAre(HasText("tall.jpg")));

    // The layout table above has no Z9. A page that names such a layout must still open, with its
    // heading and with the caption where other months have it.
    prepare(3, [](Page &page) { page.layout = "Z9"; });
    openTab(designer(), "Mar");
    EXPECT_EQ(textOf(designer(), "monthHeading"), "March");
    EXPECT_EQ(caption.geometry(), monthCaption);
}

TEST_F(CdCaseDesigning, ApplyAllSparesTheCoverAndUndoOnlyThisMonth)
{
    chooseTheme(designer(), "Navy");
    // The label has two spaces, and the text given here has to match it.
    click(designer(), "Apply  All");
    // Navy went to September by choice and to the other months by the button. Undo returns
    // September alone to Soft Cream, and the cover was never changed.
    click(designer(), "Undo");
    for (const Page &each : pages().all("Family"))
        EXPECT_EQ(each.theme, each.number == cover || each.number == september ? "Soft Cream" : "Navy")
            << each.number;
}

TEST_F(CdCaseDesigning, AnEditedThemeShowsAtOnceAndNeverLosesItsWeekdayBar)
{
    // Cyan must not be there already, or the check after the edit would prove nothing.
    EXPECT_NE(weekdayBar(), Qt::cyan);
    inModal([&] { click(designer(), "editFonts"); }, "templateselector",
            [&](QWidget &) {
                // The theme is changed in the installation while the selector is open, and the
                // designer has to pick this up when the selector closes. The bar is switched off
                // too, yet must still be drawn in its new colour.
                installation->themes().update(installation->themes().find("Soft Cream")->id,
                                              [](Theme &theme) {
                                                  theme.showWeekdayBar = false;
                                                  theme.weekdayBarColor = Qt::cyan;
                                              });
            });
    EXPECT_EQ(weekdayBar(), Qt::cyan);

    const QImage printed = renderPage(ordered(2), {400, 500});
    // One column of the print is scanned from top to bottom. More than 10 cyan rows show a real
    // bar, not a stray line.
    int barRows = 0;
    for (int y = 0; y < printed.height(); ++y)
        barRows += printed.pixelColor(28, y) == Qt::cyan;
    EXPECT_GT(barRows, 10);

    // The colour has to be in place before the click, because the click asks for it at once.
    desktop.colors = {Qt::darkRed};
    click(designer(), "dayNumbers");
    EXPECT_EQ(installation->themes().find("Soft Cream")->dayNumbers.color, Qt::darkRed);
}

TEST_F(CdCaseDesigning, ANewStartGivesEachPageItsOwnYearAndTheCoverTheFirst)
{
    // Evaluates the same field against the values of different sheets, so the year is read as the
    // print would get it.
    const Expression year("startyear");
    inModal([&] { click(designer(), "editStart"); }, "startmonth",
            [](QWidget &dialog) {
                pick(dialog, "month", "November");
                type(dialog, "year", "2030");
                click(dialog, "Close");
            });
    EXPECT_EQ(textOf(designer(), "start"), "November 2030");
    // A calendar from November 2030 has only its first two months in that year. The open page is
    // September, which therefore falls in 2031, while the cover keeps 2030.
    EXPECT_EQ(year.text(previewed("previewDates").values), "2031");

    openTab(designer(), "Dates");
    inModal([&] { click(designer(), "Add or Edit Dates"); }, "editdates",
            [](QWidget &editor) {
                EXPECT_EQ(textOf(editor, "year"), "2031");
                type(editor, "dayText2", "Labor Day"); // 1 September is a Monday
            });
    // The box is counted by its place in the week, the stored text by the day of the month: the
    // second box holds day 1, which is entry 0.
    EXPECT_EQ(installation->dayTexts().get("Family", september).days[0], "Labor Day");

    openTab(designer(), "Cov");
    click(designer(), "Add or Edit Dates"); // opens nothing
    EXPECT_EQ(year.text(previewed("previewCover").values), "2030");
}

TEST_F(CdCaseDesigning, TicksAreStoredByPreviewAndOrderAndTheHolidaySymbolAtOnce)
{
    // Counts what the stored ticks would contribute to September, so it shows when a tick reaches
    // the tables and not when it changes on screen.
    const auto printingProjects = [&] { return installation->checkLists().tickedDayTexts(september).size(); };
    installation->checkLists().tickOnly("Family 2");
    openTab(designer(), "Dates");
    // The tick stored for Family 2 does not survive the opening of the tab, which ticks the
    // designer's own project alone.
    EXPECT_EQ(tickedItems(designer(), "myDateSets"), QStringList{"Family"});
    type(designer(), "holidaySymbol", "*");
    EXPECT_EQ(installation->pageTexts().get().holidaySymbol, "*");

    toggleTick(designer(), "myDateSets", "Family 2");
    // Still 1, since the new tick is only on screen. The preview stores it and the count becomes
    // 2; the order below stores its removal and the count returns to 1.
    EXPECT_EQ(printingProjects(), 1);
    previewed("previewCalendar");
    EXPECT_EQ(printingProjects(), 2);

    toggleTick(designer(), "myDateSets", "Family 2");
    click(designer(), "order");
    EXPECT_TRUE(shownWindow("approval"));
    EXPECT_EQ(printingProjects(), 1);
}

TEST_F(CdCaseDesigning, FitsASmallScreenWithTheLongestName)
{
    // Thirty characters is the most that a project name may have, and W is among the widest
    // letters.
    const QString name(30, 'W');
    installation.addProject(ProductId::CdCase, name, {september, 2027});
    CdCaseDesigner window(*installation, name);
    showWindow(window);
    chooseLayout(window, "A5");
    for (const QString tab : {"Layouts", "Themes", "Dates"}) {
        openTab(window, tab);
        EXPECT_TRUE(fitsSmallScreen(window)) << tab;
        screenshot(window, "cdcase-" + tab);
    }

    // The sites must be set first, as the help address is built from them.
    setServiceSites();
    click(window, "Help");
    EXPECT_THAT(desktop.addresses, ElementsAre(QUrl("https://calendar.test/support.html")));
}

} // namespace
} // namespace tovalin::test
