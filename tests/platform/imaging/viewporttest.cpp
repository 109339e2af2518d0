/*
 * Checks the arithmetic between a picture and the window that shows it: fitting, zooming,
 * scrolling and cutting out the visible part. drawnSize and drawnRect are in screen pixels,
 * visiblePart is in picture pixels, and zoom steps are percentages of the fit. Two tests sweep
 * through many windows and pictures, because rounding to whole pixels goes wrong at particular
 * sizes that single examples would miss.
 */
#include "platform/imaging/viewport.h"

#include "support/matchers.h"

namespace tovalin::test {
namespace {

TEST(Viewport, FitsTheWholePictureInTheMiddle)
{
    const Viewport portrait({3000, 4000}, {400, 200});
    // The height decides: 200 / 4000 is a twentieth, which makes the width 150 and leaves (400 -
    // 150) / 2 = 125 on either side.
    EXPECT_EQ(portrait.drawnRect(), QRect(125, 0, 150, 200));
    EXPECT_EQ(portrait.visiblePart(), QRect(0, 0, 3000, 4000));
    EXPECT_EQ(Viewport({40, 20}, {400, 200}).drawnSize(), QSize(400, 200));
}

TEST(Viewport, CoversUpToItsAllowance)
{
    const auto covers = [](QSize picture) { return Viewport(picture, {373, 280}).covers({3, 3}); };
    // The picture is drawn at its own size here, 3 pixels short of 373, which is just allowed; 369
    // is 4 short.
    EXPECT_TRUE(covers({370, 280}));
    EXPECT_TRUE(covers({373, 277}));
    EXPECT_FALSE(covers({369, 280}));
    EXPECT_FALSE(covers({373, 276}));
    // The window is smaller than the allowance, so a mere subtraction would let an empty picture
    // pass.
    EXPECT_FALSE(Viewport({0, 0}, {2, 2}).covers({3, 3}));
}

TEST(Viewport, APictureCutOutOfTheWindowInWholePixelsFitsAcrossItAgain)
{
    for (const QSize window : {QSize(373, 280), QSize(264, 397), QSize(78, 55)}) {
        for (const QSize picture : {QSize(9, 7), QSize(60, 40), QSize(300, 200)}) {
            SCOPED_TRACE(QString("%1 wide in %2").arg(picture.width()).arg(window.width()).toStdString());
            Viewport framing(picture, window);
            for (int step = 0; step < 1000; ++step) {
                // A thousand steps of 0.2 lead from the fit to three times the fit, through many
                // different roundings of the visible part.
                framing.zoomBy(0.2);
                if (!framing.covers({0, 0}))
                    continue;
                const QSize cut = framing.visiblePart().size();
                const Viewport again(cut, window);
                ASSERT_TRUE(again.covers({0, 0})) << cut.width() << "x" << cut.height();
                ASSERT_EQ(again.visiblePart(), QRect({}, cut)) << "the whole of it is saved again";
            }
        }
    }
    // The fit is 382.5 x 255, which is 15.5 screen pixels short. A picture pixel is 6.4 screen
    // pixels here, so more than two of them are lacking.
    EXPECT_FALSE(Viewport({60, 40}, {398, 255}).covers({3, 3})) << "more than a pixel short";
    EXPECT_FALSE(Viewport({396, 298}, {397, 298}).covers({0, 0})) << "a pixel short";
}

TEST(Viewport, APictureCutOutWhileItFallsShortWithinTheAllowanceStaysWithinItWhenFittedAgain)
{
    const QSize allowance(3, 3);
    for (int width = 300; width <= 480; ++width) {
        for (const int height : {200, 213, 280, 284, 298}) {
            const QSize window(width, height);
            for (const QSize picture :
                 {QSize(60, 40), QSize(300, 200), QSize(1680, 1050), QSize(2560, 1600)}) {
                for (const double step : {2.0, 20.0}) {
                    Viewport framing(picture, window);
                    // Stops at the first step that is accepted, where the picture may still fall
                    // short by nearly the whole allowance. Rounding the cut must not push it over.
                    while (!framing.covers(allowance))
                        framing.zoomBy(step);
                    const QSize cut = framing.visiblePart().size();
                    ASSERT_TRUE(Viewport(cut, window).covers(allowance))
                        << picture.width() << " wide in " << width << "x" << height << " by " << step
                        << ": cut " << cut.width() << "x" << cut.height();
                }
            }
        }
    }
}

TEST(Viewport, ZoomsFromTheFitAboutTheMiddleAndScrollsWithinThePicture)
{
    Viewport viewport({4000, 3000}, {400, 300});
    // Adds 100 percent of the fit: the factor goes from 1/10 to 1/5.
    viewport.zoomBy(100);
    EXPECT_EQ(viewport.drawnSize(), QSize(800, 600));
    EXPECT_EQ(viewport.visiblePart(), QRect(1000, 750, 2000, 1500));

    // 20 screen pixels at a factor of 1/5 are 100 picture pixels, and -1 is -5.
    viewport.scrollBy({20, -1});
    EXPECT_EQ(viewport.visiblePart(), QRect(1100, 745, 2000, 1500));
    viewport.scrollBy({5000, -5000});
    EXPECT_EQ(viewport.visiblePart(), QRect(2000, 0, 2000, 1500));

    // The factor stays, and the middle keeps its place as a share of the picture: (3000, 750) of
    // 4000 x 3000 becomes (2250, 1000) of 3000 x 4000. The right edge then holds x back at 2000,
    // so the part begins at (1000, 250).
    viewport.setPictureSize({3000, 4000});
    EXPECT_EQ(viewport.visiblePart(), QRect(1000, 250, 2000, 1500));
}

TEST(Viewport, AStepIsAShareOfTheFitWhateverThePicturesResolution)
{
    for (const QSize picture : {QSize(300, 400), QSize(1200, 1600), QSize(6000, 8000)}) {
        SCOPED_TRACE(picture.width());
        Viewport viewport(picture, {373, 280});
        // The fit of 300 x 400 is 210 x 280, and 120 percent of it is 252 x 336.
        viewport.zoomBy(20);
        EXPECT_EQ(viewport.drawnSize(), QSize(252, 336));
        viewport.zoomBy(2);
        EXPECT_EQ(viewport.drawnSize(), QSize(256, 342));

        // A turned picture keeps the factor, and so do the steps.
        viewport.setPictureSize(picture.transposed());
        viewport.zoomBy(-2);
        EXPECT_EQ(viewport.drawnSize(), QSize(336, 252));

        // Another picture keeps the share of its own fit, and its steps are shares of that fit.
        viewport.replacePicture(picture * 10);
        EXPECT_EQ(viewport.drawnSize(), QSize(252, 336));
        viewport.zoomBy(30);
        EXPECT_EQ(viewport.drawnSize(), QSize(315, 420));
    }
}

TEST(Viewport, ManySmallStepsKeepTheMiddle)
{
    Viewport viewport({1700, 1300}, {373, 280});
    for (int step = 0; step < 200; ++step)
        viewport.zoomBy(2);
    // Were the position rounded to whole pixels at every step, the errors of 200 steps would add
    // up to more than this.
    EXPECT_LE((viewport.visiblePart().center() - QPoint(850, 650)).manhattanLength(), 6);
}

TEST(Viewport, NoZoomLeavesNothingToSee)
{
    Viewport viewport({4000, 3000}, {400, 300});
    for (int step = 0; step < 10; ++step)
        viewport.zoomBy(-20);
    // Ten steps down would come to minus 100 percent; the zoom stops at a fifth of the fit, 400 /
    // 5 = 80.
    EXPECT_EQ(viewport.drawnSize(), QSize(80, 60));

    // About 20,000 times the fit makes a picture pixel 2000 screen pixels wide, so the window sees
    // a fifth of one. The visible part still has to be a whole pixel.
    viewport.zoomBy(2'000'000);
    EXPECT_EQ(viewport.visiblePart().size(), QSize(1, 1));
}

} // namespace
} // namespace tovalin::test
