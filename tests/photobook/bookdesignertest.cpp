/*
 * Drives the book designer as a user would and compares what the screen shows, what the stored
 * pages hold and what the print layout draws. The fixture finds the two sides of the open spread,
 * makes pictures and themes in plain known colours, and reads single pixels back to tell which
 * page or theme is showing. Many tests store a page with prepare(), open its tab, act on the
 * window and read the page again, so an edit has to reach storage to count. Print checks lay out
 * the same stored page through previewPlan() and runLayout().
 */
#include "photobook/bookdesigner.h"

#include "common/data/placeholders.h"
#include "common/designer/canvas/captionbox.h"
#include "common/layouts/pagelayout.h"
#include "platform/desktop/look.h"
#include "platform/report/pageimage.h"
#include "platform/report/pdffile.h"
#include "platform/report/sheet.h"
#include "printing/pages.h"
#include "support/driving/designertest.h"
#include "support/driving/printedtext.h"
#include "support/pdf.h"

#include <QApplication>

using namespace testing;

namespace tovalin::test {
namespace {

class BookDesignerTest : public DesignerTest<BookDesigner, ProductId::Book>
{
protected:
    QWidget &left() { return control(designer(), "leftPage"); }
    QWidget &right() { return control(designer(), "rightPage"); }
    // Even pages lie on the left and odd ones on the right, so the cover, page 1, is a right page
    // and page 20 a left one.
    QWidget &sideOf(int number) { return number % 2 ? right() : left(); }

    // Returns the path relative to the installation, which is the form that pages store. The
    // counter gives each picture of a test its own file, so a later one does not overwrite a
    // picture that a page already uses.
    QString plainPicture(const QColor &color, QSize size)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(color);
        const QString path = QString("ProjectImages\\plain%1.png").arg(++m_pictureCount);
        picture.save(installation->resolve(path));
        return path;
    }

    QColor addPlainTheme(const QString &name, const QColor &color)
    {
        installation->themes().update(installation->themes().add(), [&](Theme &theme) {
            theme.name = name;
            theme.backgroundColor = color;
        });
        return color;
    }

    // Reads a pixel close to the top left corner, which works as long as no picture or caption of
    // the layout reaches that far.
    static QColor groundOf(QWidget &side) { return side.grab().toImage().pixelColor(15, 5); }

    // Looks for the highlight colour in the spread's second pixel row, above the middle of the
    // given side. The spread itself is grabbed because the mark lies outside the page widget.
    bool isMarked(const QWidget &side)
    {
        const QImage spread = control(designer(), "spread").grab().toImage();
        return spread.pixelColor(side.geometry().center().x(), 1) == look::highlight;
    }

private:
    int m_pictureCount = 0;
};

TEST_F(BookDesignerTest, EachTabShowsItsSpreadAndLeafingThroughChangesNothing)
{
    pages().updateAll("Family", [](Page &page) { page.texts[0] = QString("Page %1").arg(page.number); });
    const QList<Page> before = pages().all("Family");
    EXPECT_EQ(currentPageTab(designer()), "Cov");
    EXPECT_EQ(itemsOf(designer(), "pageTabs").size(), 20);

    // A hidden side counts as empty, whatever text its caption box may still hold.
    const auto shown = [](const QWidget &side) { return side.isVisible() ? textOf(side, "caption1") : ""; };
    const struct {
        QString tab, left, right;
        bool leftIsCurrent;
    } spreads[]{{"2", "Page 2", "Page 3", true}, {"3", "Page 2", "Page 3", false},
                {"20", "Page 20", "", true},     {"19", "Page 18", "Page 19", false},
                {"Cov", "", "Page 1", false},    {"10", "Page 10", "Page 11", true}};
    for (const auto &spread : spreads) {
        SCOPED_TRACE(spread.tab);
        openTab(designer(), spread.tab);
        EXPECT_EQ(shown(left()), spread.left);
        EXPECT_EQ(shown(right()), spread.right);
        EXPECT_EQ(isMarked(left()), spread.leftIsCurrent);
        EXPECT_EQ(isMarked(right()), !spread.leftIsCurrent);
    }
    // Closing comes before the comparison so that anything the designer writes on its way out is
    // caught too.
    designer().close();
    EXPECT_TRUE(pages().all("Family") == before);
}

TEST_F(BookDesignerTest, EveryLayoutPrintsOnEitherSideAsTheScreenArrangesIt)
{
    // The number is the even page of a spread, so number + 1 is its right-hand neighbour. It moves
    // on with each layout, which spreads the layouts over several spreads of the book.
    for (int number = 4; const PageLayout &layout : bookLayouts().all()) {
        SCOPED_TRACE(layout.code);
        Page filled = page(number);
        // Hues lie 40 degrees apart, so slot 3 gets 120, and a picture that lands in another slot
        // misses the tolerance of 5 used below. A ninth slot gets 320; a tenth would reach 360,
        // beyond what fromHsv() takes.
        for (int slot = 0; slot < layout.slots.size(); ++slot)
            filled.pictures[slot] =
                plainPicture(QColor::fromHsv(40 * slot, 255, 220), layout.slots[slot].size());
        filled.texts.fill({});

        for (const int side : {number, number + 1}) {
            // Flipping the lowest bit gives the other page of the spread: 4 becomes 5 and 5
            // becomes 4. The copy is taken before the edits to show that they stay on their own
            // side.
            const Page facing = page(side ^ 1);
            openTab(designer(), QString::number(side));
            prepare(side, [&](Page &page) {
                // Only the pictures and texts are carried over, so the page keeps its own number
                // and theme.
                std::tie(page.pictures, page.texts) = {filled.pictures, filled.texts};
            });
            chooseLayout(designer(), layout.code);
            EXPECT_TRUE(page(side ^ 1) == facing);

            QWidget &canvas = sideOf(side);
            EXPECT_EQ(slotFrames(canvas), sizesOf(layout.slots));
            // A page that is partly covered or cut off by its surroundings would have a smaller
            // visible region than its own rectangle.
            EXPECT_EQ(canvas.visibleRegion().boundingRect(), canvas.rect());
            EXPECT_EQ(isShown("bleedNote"), layout.fullBleed);

            const Sheet sheet =
                runLayout(*installation, previewPlan(*installation, ProductId::Book, "Family", side));
            // Screen and print are compared at the centres of the slots and by hue alone, so small
            // differences in brightness or at the edges do not matter.
            const QImage screen = canvas.grab().toImage();
            const QImage print = renderPage(sheet, layout.page);
            for (const QRect &slot : layout.slots)
                EXPECT_NEAR(print.pixelColor(slot.center()).hue(), screen.pixelColor(slot.center()).hue(), 5);

            constexpr QMargins centring(0, 8, 0, 8); // print moves the arrangement clear of the trim
            // Print boxes are in the sheet's units and caption boxes in those of the layout's
            // page. The ratio of the widths brings a printed centre into the latter.
            const double scale = layout.page.width() / sheet.layout.size.width();
            for (int box = 0; box < layout.captions.size(); ++box) {
                const auto field = std::ranges::find(
                    sheet.layout.objects, QString("cbook.caption%1").arg(box + 1), &LayoutObject::expr);
                ASSERT_NE(field, sheet.layout.objects.end());
                EXPECT_TRUE(
                    (layout.captions[box] + centring).contains((field->box.center() * scale).toPoint()))
                    << box + 1;
            }
        }
        // Runs through the even numbers from 2 to 16: 14 gives 16, 16 gives 0 + 2 = 2, and 2 gives
        // 4. The cover and page 20, which have no facing page, are thereby left out.
        number = number % 16 + 2;
    }
}

TEST_F(BookDesignerTest, CaptionsBreakTheirLinesInPrintAsOnScreen)
{
    const QString text =
        "We left the office before sunrise, and had the whole valley to ourselves until noon.";
    const struct {
        QString layout, theme;
    } cases[]{{"A1", "Stripe Black"}, {"A3", "Tuxedo"}, {"B4", "Grass"}, {"B7", "Grass"}, {"C2", "Grass"},
              {"D6", "Stripe Black"}, {"A4", "Bold"},   {"A2", "Bold"},  {"B6", "Bold"}};
    addPlainTheme("Bold", Qt::black);
    for (const auto &[layout, theme] : cases) {
        SCOPED_TRACE(layout);
        prepare(1, [&](Page &page) {
            page.layout = layout;
            page.theme = theme;
            page.pictures[0] = plainPicture(Qt::red, bookLayouts().find(layout)->slots[0].size());
            page.texts.fill({});
            page.texts[0] = text;
        });
        openTab(designer(), "Cov");

        const QString file = installation->resolve("..\\pdf\\page.pdf");
        writePdf(file, {runLayout(*installation, previewPlan(*installation, ProductId::Book, "Family", 1))});
        // With the spaces gone, a word that moves to another line still changes both lines, so
        // this compares where the lines break and not how the PDF spaces its words.
        EXPECT_EQ(Pdf(file).lines(1).replaceInStrings(" ", ""), linesOf(right(), "caption1"));
    }
}

TEST_F(BookDesignerTest, EveryCaptionsInkStaysInItsOwnBoxInPrintOnEveryLayoutInEveryTheme)
{
    for (const PageLayout &layout : bookLayouts().all()) {
        prepare(1, [&](Page &page) {
            page.layout = layout.code;
            for (qsizetype slot = 0; slot < layout.slots.size(); ++slot)
                page.pictures[slot] = plainPicture(Qt::darkGray, layout.slots[slot].size());
            // The accented capital reaches high, while the comma and the letters g, p, y and j
            // reach below the line, so the text tests the box at its top and bottom.
            page.texts.fill("Égypte, juillet 40!");
        });
        for (const Theme &theme : installation->themes().all()) {
            SCOPED_TRACE(qPrintable(layout.code + " in " + theme.name));
            // Only the theme changes here; the layout, pictures and texts stored above stay in
            // place for the whole inner loop.
            prepare(1, [&](Page &page) { page.theme = theme.name; });
            const Sheet sheet =
                runLayout(*installation, previewPlan(*installation, ProductId::Book, "Family", 1));
            for (qsizetype box = 0; box < layout.captions.size(); ++box) {
                const auto caption = std::ranges::find(
                    sheet.layout.objects, QString("cbook.caption%1").arg(box + 1), &LayoutObject::expr);
                ASSERT_NE(caption, sheet.layout.objects.end());
                EXPECT_TRUE(printedOutsideBox(sheet, *caption).isNull()) << box + 1;
                // A caption that printed nothing, or shrank to a speck, would also stay inside its
                // box, so its ink must have a readable height as well.
                EXPECT_GE(printedInkHeight(sheet, *caption), readableInkPoints) << box + 1;
            }
        }
    }
}

TEST_F(BookDesignerTest, OnlyTheCurrentPageHasItsPicturesChecked)
{
    // Indexes 1 and 6 are the pictures that the message counts as Image 2 and Image 7. Page 3
    // shares its spread with page 2, so opening tab 2 shows it without making it current.
    prepare(3, [&](Page &page) {
        page.layout = "D7";
        page.pictures[1] = page.pictures[6] = plainPicture(Qt::red, {100, 300});
    });
    openTab(designer(), "2");
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());

    // A click on the bare ground is enough to make the right page current, and only then does the
    // message come.
    clickAt(right(), {15, 5});
    EXPECT_EQ(highlighted(designer(), "layoutList"), "D7");
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(HasText("fit correctly: Image 2, Image 7\n")));
}

TEST_F(BookDesignerTest, TheFacingPageIsAwayWhileAPictureIsEditedAndReturnsAsItWas)
{
    const QColor red = addPlainTheme("Mine 1", Qt::red), blue = addPlainTheme("Mine 2", Qt::blue);
    prepare(12, [](Page &page) { page.theme = "Mine 1"; });
    prepare(13, [](Page &page) { page.theme = "Mine 2"; });
    const Page facing = page(12);

    // The order matters: cancelling has to leave the slot without the saved file, saving then
    // fills it, and removing has that stored picture to take away.
    for (const QString ending : {"cancelPicture", "savePicture", "removePicture"}) {
        SCOPED_TRACE(ending);
        openTab(designer(), "12");
        // The right page's place in the window is noted while both sides show, since hiding the
        // left one could let the layout shift it.
        const QPoint place = right().mapTo(&designer(), QPoint());
        dragPicture(designer(), "wide.jpg", slotOf(right(), 1));
        EXPECT_FALSE(left().isVisible());
        EXPECT_EQ(right().mapTo(&designer(), QPoint()), place);

        zoomToCover(designer());
        click(designer(), ending);
        EXPECT_EQ(currentPageTab(designer()), "13");
        EXPECT_TRUE(left().isVisible());
        EXPECT_EQ(groundOf(left()), red);
        EXPECT_EQ(groundOf(right()), blue);
        EXPECT_EQ(textOf(right(), "caption1"), placeholder::caption);
        // Both sides of the comparison are truth values, so the file must be on the page after
        // saving and must not be there after the other two endings.
        EXPECT_EQ(page(13).pictures[0] == "ProjectImages\\Family_13_Image01.jpg", ending == "savePicture");
        EXPECT_TRUE(page(12) == facing);
    }

    // These pages stand alone. The number after each one names the empty side: 2 is even, so it is
    // the cover's left, and 21 is odd, so it is page 20's right.
    for (const auto &[tab, number] : {std::pair("Cov", 1), {"20", 20}}) {
        openTab(designer(), tab);
        placePicture(designer(), "wide.jpg", slotOf(sideOf(number), 1));
        EXPECT_FALSE(sideOf(number + 1).isVisible()) << tab;
    }
}

TEST_F(BookDesignerTest, NoCaptionIsLostOnEitherPage)
{
    prepare(6, [](Page &page) { page.layout = "D7"; });
    prepare(7, [](Page &page) { page.texts[0] = "Type Caption Here, said the book"; });
    openTab(designer(), "6");
    type(left(), "caption8", "Eighth\nof nine");

    press(control(left(), "caption8"), Qt::Key_Tab);
    for (int stop = 0; stop < 2; ++stop) // the ninth box, and the right page's slot
        press(*QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(control(right(), "caption1").hasFocus());
    EXPECT_EQ(currentPageTab(designer()), "7");
    EXPECT_EQ(textOf(right(), "caption1"), "Type Caption Here, said the book");
    EXPECT_EQ(page(6).texts[8], "") << "the placeholder does not return";

    // Three ways of leaving a box with fresh text follow: opening another tab, choosing a layout
    // and closing the window. Each has to store what was typed before it.
    type(right(), "caption1", "Right");
    openTab(designer(), "6");
    chooseLayout(designer(), "E1");
    openTab(designer(), "20");
    type(left(), "caption1", "The end");
    designer().close();

    // The eighth text outlives the change of layout from D7 to E1.
    EXPECT_EQ(page(6).texts[7], "Eighth\nof nine");
    EXPECT_EQ(page(7).texts[0], "Right");
    EXPECT_EQ(page(20).texts[0], "The end");
}

TEST_F(BookDesignerTest, ACaptionBesideAPhotoIsWholeAndCentredFromTheStart)
{
    pages().updateAll("Family", [](Page &page) {
        page.layout = "A3";
        page.texts[0] = "We left before sunrise, and had the whole valley to ourselves.";
    });
    // The caption is whole if its viewport is as high as the document in it, and centred if that
    // viewport sits in the middle of the box.
    const auto expectWholeAndCentered = [](const QWidget &side) {
        const auto &box = control<CaptionBox>(side, "caption1");
        EXPECT_NEAR(box.viewport()->height(), box.document()->size().height(), 2);
        EXPECT_NEAR(box.viewport()->geometry().center().y(), box.rect().center().y(), 1);
    };
    expectWholeAndCentered(right());
    openTab(designer(), "2");
    expectWholeAndCentered(left());
}

TEST_F(BookDesignerTest, ThemesGoToTheCurrentPageOrToAll)
{
    const QColor red = addPlainTheme("Mine", Qt::red);
    openTab(designer(), "5");
    chooseTheme(designer(), "Mine");
    EXPECT_EQ(groundOf(right()), red);
    EXPECT_NE(groundOf(left()), red);

    click(designer(), "Apply To All");
    // Undo takes back the current page alone, and to the theme it had before "Mine" was chosen:
    // page 5 returns to Stripe Black while the other pages keep what was applied to them.
    click(designer(), "Undo");
    EXPECT_EQ(groundOf(left()), red);
    for (const Page &page : pages().all("Family"))
        EXPECT_EQ(page.theme, page.number == 5 ? "Stripe Black" : "Mine") << page.number;

    click(designer(), "Burg.");
    EXPECT_EQ(installation->themes().find(page(5).theme)->primaryColor, "Burgundy");
    // The colour button narrows the list to themes that go with it, which leaves "Mine" out until
    // the Themes tab lists it again.
    EXPECT_THAT(itemsOf(designer(), "themeList"), Not(Contains("Mine")));
    openTab(designer(), "Themes");
    EXPECT_THAT(itemsOf(designer(), "themeList"), Contains("Mine"));
    EXPECT_EQ(highlighted(designer(), "themeList"), page(5).theme);

    chooseTheme(designer(), "Mine");
    click(designer(), "deleteTheme");
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre("Delete theme, are you sure?"));
    EXPECT_NE(groundOf(right()), red) << "it no longer prints in red";
}

TEST_F(BookDesignerTest, ThePreviewShowsThePagesOwnThemeWhicheverIsHighlighted)
{
    // The page's theme and the highlighted one must differ for this test to tell them apart, so a
    // second theme is added below, which takes the highlight but not the page.
    const QColor red = addPlainTheme("Mine", Qt::red);
    prepare(3, [](Page &page) { page.theme = "Mine"; });
    openTab(designer(), "3");
    openTab(designer(), "Themes");
    inModal([&] { click(designer(), "addTheme"); }, "editbooktheme",
            [](QWidget &editor) {
                type(editor, "themeName", "Added");
                click(editor, "close");
            });
    EXPECT_EQ(highlighted(designer(), "themeList"), "Added");
    EXPECT_EQ(page(3).theme, "Mine");

    inModal([&] { click(designer(), "preview"); }, "previewer",
            [&](QWidget &previewer) {
                const QImage shown = control(previewer, "page").grab().toImage();
                EXPECT_EQ(shown.pixelColor(shown.rect().center()), red);
            });
}

TEST_F(BookDesignerTest, AnUnknownLayoutIsNamedInsteadOfPreviewedUntilAnotherIsChosen)
{
    // No layout called E5 is known to the book, so the preview button answers with a message
    // naming the page, and no window opens that would need handling here.
    prepare(8, [](Page &page) { page.layout = "E5"; });
    openTab(designer(), "8");
    click(designer(), "preview");
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(HasText("Page 8")));

    chooseLayout(designer(), "A1");
    inModal([&] { click(designer(), "preview"); }, "previewer");
}

TEST_F(BookDesignerTest, FitsASmallScreen)
{
    const auto expectFit = [&](const QString &name) {
        EXPECT_TRUE(fitsSmallScreen(designer())) << name;
        screenshot(designer(), "book-" + name);
    };
    expectFit("cover");
    // The long caption and the busy layouts are there to push the window towards its largest size,
    // because a page that asks for more room could widen it past the small screen.
    prepare(2, [](Page &page) {
        page.layout = "B4";
        page.theme = "Boy Plaid";
        page.texts[0] = "A caption long enough to run off the page";
    });
    openTab(designer(), "3");
    chooseLayout(designer(), "C2");
    expectFit("layouts");
    openTab(designer(), "Themes");
    expectFit("themes");
    dragPicture(designer(), "wide.jpg", slotOf(left(), 2));
    zoomToCover(designer());
    expectFit("editing");
}

} // namespace
} // namespace tovalin::test
