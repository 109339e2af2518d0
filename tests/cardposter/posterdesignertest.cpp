#include "sheettest.h"

#include "cardposter/posterdesigner.h"
#include "common/data/placeholders.h"
#include "common/layouts/pagelayout.h"
#include "printing/pages.h"

using namespace testing;

namespace tovalin::test {
namespace {

using PosterDesignerTest = SheetTest<PosterDesigner, ProductId::Poster>;

TEST_F(PosterDesignerTest, EveryLayoutIsStoredArrangedAndPrintedByItsOwnReport)
{
    const QStringList upright = itemsOf(designer(), "layoutList2");
    EXPECT_THAT(upright, ElementsAre("A5", "A6", "A7"));
    for (const PageLayout &layout : posterLayouts().all()) {
        SCOPED_TRACE(layout.code);
        chooseLayout(designer(), layout.code);
        EXPECT_EQ(page().layout, layout.code);
        EXPECT_EQ(slotRects(designer()), layout.slots);
        EXPECT_EQ(placeOf("caption"), layout.captions.first());
        EXPECT_EQ(isShown("bleedNote"), layout.fullBleed);
        EXPECT_TRUE(fitsSmallScreen(designer()));
        screenshot(designer(), "poster-" + layout.code);

        const PagePlan plan = orderPages(*installation, OrderKind::Poster, "Family").at(0);
        EXPECT_EQ(plan.layout, "poster" + layout.code.right(1));
        EXPECT_EQ(plan.paper,
                  upright.contains(layout.code) ? QSizeF(119000, 179000) : QSizeF(179000, 119000));
    }
}

TEST_F(PosterDesignerTest, TheCaptionIsOneLineBelowTheSheetAndATextOnIt)
{
    const QString longLine = ' ' + QString(130, 'x');
    type(designer(), "caption", longLine + '\n');
    EXPECT_EQ(page().texts[Page::caption], longLine);
    typeAndLeave("caption", "");
    EXPECT_EQ(page().texts[Page::caption], "");
    EXPECT_EQ(textOf(designer(), "caption"), placeholder::caption);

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

TEST_F(PosterDesignerTest, ChoosingALayoutCancelsAnOpenEdit)
{
    dragPicture(designer(), "wide.jpg", slotOf(designer(), 1));
    chooseLayout(designer(), "A3");
    EXPECT_FALSE(isEditingPicture(designer()));
    EXPECT_EQ(page().pictures.front(), placeholder::picture);
    EXPECT_THAT(projectPictures(), IsEmpty());
}

TEST_F(PosterDesignerTest, OpensWithAnUnknownLayoutAndAMissingTheme)
{
    prepare(0, [](Page &poster) {
        poster.layout = "Z9";
        poster.theme = "Gone";
    });
    EXPECT_THAT(slotRects(designer()), IsEmpty());
    click(designer(), "preview");
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(HasText("Z9")));
    chooseLayout(designer(), "A2");
    EXPECT_THAT(slotRects(designer()), SizeIs(3));
    EXPECT_EQ(page().theme, "Gone");
}

} // namespace
} // namespace tovalin::test
