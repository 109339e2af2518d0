/*
 * Checks the poster designer in the same way as the card's tests: the window, the stored page and
 * the printed sheet have to agree in every layout. A poster has a single text, its caption, which
 * lies either below the photos or on the sheet, and much of what is expected depends on which of
 * the two it is. The tests choose a layout first, because it decides how the caption may be typed,
 * how far it is enlarged in print and how much room the photos leave it.
 */
#include "sheettest.h"

#include "cardposter/posterdesigner.h"
#include "common/data/placeholders.h"
#include "common/layouts/pagelayout.h"
#include "platform/core/files.h"
#include "platform/report/layout.h"
#include "printing/pages.h"

#include <QFontMetricsF>

using namespace testing;

namespace tovalin::test {
namespace {

using PosterDesignerTest = SheetTest<PosterDesigner, ProductId::Poster>;

TEST_F(PosterDesignerTest, EveryLayoutIsStoredArrangedAndPrintedByItsOwnReport)
{
    // The upright layouts have a list of their own. It also serves below to tell which posters
    // print on upright paper.
    const QStringList upright = itemsOf(designer(), "layoutList2");
    EXPECT_THAT(upright, ElementsAre("A5", "A6", "A7"));
    for (const PageLayout &layout : posterLayouts().all()) {
        SCOPED_TRACE(layout.code);
        chooseLayout(designer(), layout.code);
        EXPECT_EQ(page().layout, layout.code);
        EXPECT_EQ(slotFrames(designer()), sizesOf(layout.slots));
        EXPECT_EQ(isShown("bleedNote"), layout.fullBleed);
        EXPECT_TRUE(fitsSmallScreen(designer()));
        screenshot(designer(), "poster-" + layout.code);

        const PagePlan plan = orderPages(*installation, OrderKind::Poster, "Family").at(0);
        // The report is named by the digit of the code, so A5 prints with poster5. That works
        // while the last character of each code is unique.
        EXPECT_EQ(plan.layout, "poster" + layout.code.right(1));
        EXPECT_EQ(plan.paper,
                  upright.contains(layout.code) ? QSizeF(119000, 179000) : QSizeF(179000, 119000));
    }
}

TEST_F(PosterDesignerTest, TheCaptionsInkStaysInItsOwnBoxInPrintOnEveryLayoutInEveryTheme)
{
    expectInkInsideBoxEverywhere("pposter.headertext");
}

TEST_F(PosterDesignerTest, TheCaptionIsOneLineBelowTheSheetAndATextOnIt)
{
    // A leading space and 130 letters, 131 characters in all, must be kept whole. The line break
    // typed after them is dropped, as the caption below the sheet is one line.
    const QString longLine = ' ' + QString(130, 'x');
    type(designer(), "caption", longLine + '\n');
    EXPECT_EQ(page().texts[Page::caption], longLine);
    typeAndLeave("caption", "");
    EXPECT_EQ(page().texts[Page::caption], "");
    // The placeholder is only shown here: the stored caption stays empty, unlike the title of a
    // card.
    EXPECT_EQ(textOf(designer(), "caption"), placeholder::caption);

    // In A7 the caption lies on the sheet, where it keeps its line breaks and shows no placeholder
    // once emptied.
    chooseLayout(designer(), "A7");
    typeAndLeave("caption", "One\nTwo");
    EXPECT_EQ(page().texts[Page::caption], "One\nTwo");
    typeAndLeave("caption", "");
    EXPECT_EQ(textOf(designer(), "caption"), "");
}

TEST_F(PosterDesignerTest, LinesBreakInPrintWhereTheyDoOnScreen)
{
    prepare(0, [](Page &poster) { poster.texts[Page::caption] = letter; });
    chooseLayout(designer(), "A7");
    for (const QString theme : {"Stripe Black", "Golf", "Circles Gold"}) {
        chooseTheme(designer(), theme);
        EXPECT_EQ(linesOf(designer(), "caption"), linesInPrint()) << theme;
    }
}

TEST_F(PosterDesignerTest, ACaptionPrintsAtTheThemesSizeAndThePhotosGiveItRoomWhole)
{
    const QString face = "DejaVu Sans";
    const QList<int> sizes{26, 48, 72};
    for (const int size : sizes) {
        installation->themes().add({.name = QString("Size %1").arg(size),
                                    .backgroundColor = Qt::white,
                                    .posterText = {face, size, TextStyle::Bold, Qt::black}});
    }
    QFont font(face);
    font.setBold(true);
    font.setPixelSize(1000);
    // Poppler makes a word as high as its face's full height at its size.
    const double pointHeight = (QFontMetricsF(font).ascent() + QFontMetricsF(font).descent()) / 1000;
    prepare(0, [](Page &poster) { poster.texts[Page::caption] = "HELLO"; });

    for (const PageLayout &layout : posterLayouts().all()) {
        prepareMarkers(0, layout.slots);
        chooseLayout(designer(), layout.code);
        // A caption below the photos prints at the theme's size, one on the sheet enlarges the screen's.
        const Layout printed = readLayout(installation->resolve(layoutFileName(layout.reportName)));
        // The report's first field object is taken for the caption, and its scale is divided out
        // of the printed height below.
        const auto field = std::ranges::find(printed.objects, ObjectType::Field, &LayoutObject::objtype);
        ASSERT_NE(field, printed.objects.end());
        // The page is laid at the origin, and a caption not wholly inside it counts as lying below
        // the photos.
        if (!QRect({}, layout.page).contains(layout.captions.first())) {
            EXPECT_EQ(field->fontscale, 1);
        }
        for (const int size : sizes) {
            SCOPED_TRACE(qPrintable(QString("%1 at %2 points").arg(layout.code).arg(size)));
            chooseTheme(designer(), QString("Size %1").arg(size));
            const Pdf pdf = ordered();
            const QList<std::pair<QString, QRectF>> words = pdf.words(1);
            // The caption is one word, so a second one would mean that something else printed. It
            // also guards the access to the first word.
            ASSERT_EQ(words.size(), 1);
            EXPECT_NEAR(words[0].second.height() / pointHeight / field->fontscale, size, size * 0.02);

            // Where photos make room for the caption, each keeps its shape, and prints all of the crop.
            if (size == sizes.last() && !layout.fullBleed) {
                const QSizeF paper = pdf.pageSizes().at(0);
                EXPECT_TRUE(
                    showsArrangement(pdf.image(1, (paper / 2).toSize()), layout.slots, layout.page.width()));
                const QList<QByteArray> jpegs = pdf.jpegs(1);
                for (qsizetype slot = 0; slot < layout.slots.size(); ++slot) {
                    // The bytes of the picture's file must occur unchanged in the PDF, which shows
                    // that it was neither cropped nor encoded anew.
                    const QString picture = page().pictures.at(slot);
                    EXPECT_TRUE(jpegs.contains(readFile(installation->resolve(picture)))) << picture;
                }
            }
        }
    }
}

TEST_F(PosterDesignerTest, ChoosingALayoutCancelsAnOpenEdit)
{
    dragPicture(designer(), "wide.jpg", slotOf(designer(), 1));
    // Leaving the layout drops the edit instead of saving it: the slot keeps its placeholder, and
    // no picture file is left in the project.
    chooseLayout(designer(), "A3");
    EXPECT_FALSE(isEditingPicture(designer()));
    EXPECT_EQ(page().pictures.front(), placeholder::picture);
    EXPECT_THAT(projectPictures(), IsEmpty());
}

TEST_F(PosterDesignerTest, OpensWithAnUnknownLayoutAndAMissingTheme)
{
    // Neither name is known to the installation. The designer still has to open, without slots,
    // and to name the layout when a preview is asked for.
    prepare(0, [](Page &poster) {
        poster.layout = "Z9";
        poster.theme = "Gone";
    });
    EXPECT_THAT(slotRects(designer()), IsEmpty());
    click(designer(), "preview");
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(HasText("Z9")));
    chooseLayout(designer(), "A2");
    EXPECT_THAT(slotRects(designer()), SizeIs(3));
    // Choosing a valid layout repairs the layout alone. The name of the missing theme stays stored
    // until another theme is chosen.
    EXPECT_EQ(page().theme, "Gone");
}

} // namespace
} // namespace tovalin::test
