/*
 * Runs the effects on small pictures whose results can be worked out by hand, and compares whole
 * pictures or chosen pixels. Helpers build a plain picture, put a dot on it and find the rectangle
 * that a colour fills. The lettering tests draw through a Viewport, because box, letter size and
 * shadow follow the screen while the text lands in picture pixels. They measure the area of the
 * ink instead of comparing letter shapes.
 */
#include "platform/imaging/effects.h"

#include "platform/imaging/lettering.h"
#include "platform/imaging/viewport.h"
#include "support/images.h"
#include "support/matchers.h"

#include <QSet>

namespace tovalin::test {
namespace {

using namespace effects;

QImage plain(QRgb color, QSize size = {21, 21})
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

QRgb gray(int level)
{
    return qRgb(level, level, level);
}

QImage dotOn(QImage picture, QPoint at, QRgb color)
{
    picture.setPixel(at, color);
    return picture;
}

TEST(Effects, ColoursChangeByTheirFormulasAndClamp)
{
    const QImage picture = plain(qRgb(240, 100, 10)); // grey level 132
    EXPECT_EQ(invert(picture), plain(qRgb(15, 155, 245)));
    EXPECT_EQ(changeIntensity(picture, 25), plain(qRgb(255, 125, 35)));
    EXPECT_EQ(changeIntensity(picture, -25), plain(qRgb(215, 75, 0)));
    EXPECT_EQ(tintedGray(picture, {333, 333, 334}), plain(gray(132)));
    // The shares are thousandths of three times the grey level: 132 * 3 * 0.5 = 198, 132 * 3 * 0.3
    // = 118.8 and 132 * 3 * 0.2 = 79.2, rounded. Equal shares therefore give plain grey.
    EXPECT_EQ(tintedGray(picture, {500, 300, 200}), plain(qRgb(198, 119, 79)));
    // The share of 334 gives 255.5 for white, which must not run past 255.
    EXPECT_EQ(tintedGray(plain(gray(255)), {333, 333, 334}), plain(gray(255)));
}

TEST(Effects, TurnsAndFlipsMoveTheRedCorner)
{
    const QImage picture = quarters({8, 4});
    const QRgb red = qRgb(255, 0, 0);
    EXPECT_EQ(turnClockwise(picture).size(), QSize(4, 8));
    // A clockwise turn takes the top left corner to the top right, x = 3 in a picture 4 wide.
    // Inverting the turned picture makes its red cyan.
    EXPECT_EQ(invert(turnClockwise(picture)).pixel(3, 0), qRgb(0, 255, 255));
    EXPECT_EQ(flipVertically(picture).pixel(0, 3), red);
    EXPECT_EQ(flipHorizontally(picture).pixel(7, 0), red);
}

TEST(Effects, NoiseTouchesOnlyRed)
{
    const QImage noisy = addRedNoise(plain(gray(128)), 500);
    QSet<int> reds;
    for (int i = 0; i < 21 * 21; ++i) {
        const QRgb color = noisy.pixel(i % 21, i / 21);
        reds << qRed(color);
        ASSERT_NEAR(qRed(color), 128, 64);
        // The low 16 bits are green and blue, which must both still be 0x80.
        ASSERT_EQ(color & 0xffff, 0x8080u);
    }
    // Between 64 and 192 lie 129 possible reds. Asking for more than 80 of them fails a noise that
    // switches between a few levels.
    EXPECT_GT(reds.size(), 80);
}

TEST(Effects, NeighbourhoodsHaveTheirShapeAndDirection)
{
    const QImage dot = dotOn(plain(gray(0)), {10, 10}, gray(64));

    const QImage relief = emboss(dot, 500);
    // A pixel becomes 128 plus the difference of its lower left and upper right neighbours. The
    // dot of 64 thus gives 192 at its upper right and 64 at its lower left, while its own place
    // stays at 128.
    EXPECT_EQ(relief, dotOn(dotOn(plain(gray(128)), {11, 9}, gray(192)), {9, 11}, gray(64)));

    const QImage tiles = mosaic(dot, 8);
    // The tile from 8 to 15 holds the dot, and its average is 64 / 64 pixels = 1. The pixel at x =
    // 7 belongs to the tile beside it and stays black.
    EXPECT_EQ(tiles.copy(8, 8, 8, 8), plain(gray(1), {8, 8}));
    EXPECT_EQ(tiles.pixel(7, 8), gray(0));

    // The light of the dot is shared among eight pixels, 64 / 8 = 8 apiece, from the dot itself
    // towards the upper right.
    QImage streak = plain(gray(0));
    for (int step = 0; step < 8; ++step)
        streak.setPixel(10 + step, 10 - step, gray(8));
    EXPECT_EQ(motionBlur(dot, 12), streak);
}

TEST(Effects, OilPaintSwallowsSpecksAndKeepsEdges)
{
    const QImage clean = quarters({60, 60}).copy(0, 0, 60, 21);
    EXPECT_EQ(oilPaint(dotOn(clean, {12, 10}, gray(255)), 10), clean);
    // In a picture of one pixel nearly the whole brush lies outside, so this checks the limits at
    // the borders.
    EXPECT_EQ(oilPaint(plain(gray(255), {1, 1}), 10), plain(gray(255), {1, 1}));
}

// Matches the exact colour, so the blended pixels at the edges of letters don't count. The result
// is a null rectangle if the colour doesn't occur.
QRect areaOf(const QImage &picture, QRgb color)
{
    QRect area;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == color)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

TEST(Lettering, IsPlacedAndSizedAsTheUserSeesIt)
{
    const QImage paper = plain(gray(128), {1600, 1200});
    const Lettering lettering{.box = {5, 5, 300, 200}, .pointSize = 30, .shadow = Qt::white};

    Viewport viewport(paper.size(), {400, 300});
    const QImage fitted = withText(paper, "H", lettering, viewport);
    const QRect letter = areaOf(fitted, gray(0));
    EXPECT_NEAR(letter.height(), 4 * 40 * 0.69, 4); // a capital of 40 screen pixels, four times over
    // The picture is shown at a quarter of its size, so a shadow 2 screen pixels away lies 8
    // picture pixels away.
    EXPECT_EQ(areaOf(fitted, gray(255)).bottomRight(), letter.bottomRight() + QPoint(8, 8));

    viewport.zoomBy(100); // twice the fit
    const QImage zoomedPicture = withText(paper, "H", lettering, viewport);
    const QRect zoomed = areaOf(zoomedPicture, gray(0));
    EXPECT_NEAR(zoomed.height(), letter.height() / 2, 2);
    // At twice the fit the window shows the picture from (400, 300) on, and a screen pixel is 2
    // picture pixels instead of 4. The distance from the window's corner is therefore halved.
    EXPECT_LE((zoomed.topLeft() - QPoint(400, 300) - letter.topLeft() / 2).manhattanLength(), 3);
    EXPECT_EQ(areaOf(zoomedPicture, gray(255)).bottomRight(), zoomed.bottomRight() + QPoint(4, 4));
}

TEST(Lettering, CastsTheShadowOfAnEmojiAsASilhouetteInTheShadowsColour)
{
    const QImage paper = plain(gray(128), {200, 100});
    const Viewport viewport(paper.size(), paper.size());
    const Lettering lettering{.box = {5, 5, 190, 90}, .pointSize = 30};
    const auto colouredArea = [](const QImage &picture) {
        QRect area;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // Grey paper and black shadow have no saturation, so this finds the emoji's own
                // colours.
                if (pixel.hsvSaturation() > 80 && pixel.value() > 80)
                    area |= QRect(x, y, 1, 1);
            }
        }
        return area;
    };
    const QRect thumb = colouredArea(withText(paper, "👍🏽", lettering, viewport));
    // Without this check two empty areas would be equal below, and the test would pass with no
    // emoji drawn.
    ASSERT_GT(thumb.width(), 20);

    Lettering shadowed = lettering;
    shadowed.shadow = Qt::black;
    const QImage written = withText(paper, "👍🏽", shadowed, viewport);
    EXPECT_EQ(colouredArea(written), thumb) << "one thumb in its colours";
    // and its black shadow, which reaches further right and down
    const QPoint beyond = areaOf(written, qRgb(0, 0, 0)).bottomRight() - thumb.bottomRight();
    EXPECT_GT(beyond.x(), 0);
    EXPECT_GT(beyond.y(), 0);
}

TEST(Lettering, WrapsAndIsCutAtItsBox)
{
    const QImage paper = plain(gray(255), {400, 300});
    const auto written = [&](QRect box) {
        return withText(paper, "HH HH HH HH", {.box = box, .pointSize = 30},
                        Viewport(paper.size(), paper.size()));
    };
    const QRect ink = areaOf(written({5, 5, 80, 110}), gray(0));
    EXPECT_TRUE(QRect(5, 5, 80, 110).contains(ink));
    // A capital is about 28 pixels high at this size, so ink over 80 high proves that the text
    // went on to further lines.
    EXPECT_GT(ink.height(), 80);
    EXPECT_EQ(written({50, 50, 0, 100}), paper);
    EXPECT_EQ(written({50, 50, 100, -40}), paper);
}

} // namespace
} // namespace tovalin::test
