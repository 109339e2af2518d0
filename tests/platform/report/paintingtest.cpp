/*
 * Paints pages of one object at a pixel for 100 units and measures the ink, the rectangle of what
 * isn't white. Boxes given in units can thus be compared with pixels by dividing by 100. Most
 * tests change one member of the object after another and measure again, so the order of the
 * assignments matters: later checks build on the values set before.
 */
#include "platform/core/files.h"
#include "platform/imaging/picturefile.h"
#include "platform/report/pageimage.h"
#include "samplepages.h"
#include "support/matchers.h"

#include <QPainter>
#include <QTemporaryDir>

namespace tovalin::test {
namespace {

constexpr QSizeF squarePaper(40000, 40000);

/// One pixel for every 100 units.
QImage rendered(const Sheet &page)
{
    return renderPage(page, (page.size() / 100).toSize());
}

/// The rectangle around everything that is not white.
QRect inked(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Leaves out the faintest pixels of smoothed edges, which would widen the rectangle by
            // one. Without ink the rectangle stays null.
            if (qGray(image.pixel(x, y)) < 240)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QRect inked(const LayoutObject &object)
{
    return inked(rendered(pageOf({object}, squarePaper)));
}

LayoutObject rectangle(const QRectF &box, const QColor &fill = Qt::black)
{
    return {.objtype = ObjectType::Rectangle, .box = box, .fill = fill};
}

TEST(Painting, TextNeverLeavesItsBoxAndShrinksNoMoreThanItMust)
{
    const QRect box(100, 100, 150, 80);
    // Many words, one long word, forced line breaks of both kinds, and a run of letters with no
    // place to break.
    for (const QString &text :
         {QString("Grandma's ninetieth birthday ").repeated(6), QString("Donaudampfschifffahrt"),
          QString("one\r\ntwo\nthree\nfour\nfive\nsix"), QString(2000, 'W')}) {
        const QRect ink = inked(label(text, {10000, 10000, 15000, 8000}, 40));
        EXPECT_TRUE(box.contains(ink)) << text;
        // Staying inside would be easy with tiny letters, so the text must also nearly fill the
        // box in one direction: over 135 pixels wide or over 68 high.
        EXPECT_TRUE(ink.width() > 0.9 * box.width() || ink.height() > 0.85 * box.height()) << text;
    }
}

TEST(Painting, TextHasItsSizeAndItsPlaceInTheBox)
{
    LayoutObject text = label("H", {10000, 10000, 20000, 20000}, 36);
    // 36 points are 50 pixels here, and the scale doubles them to 100, so a capital is 69 high.
    text.fontscale = 2;
    EXPECT_NEAR(inked(text).height(), 69, 2); // the capitals of Arial are 0.69 of its size
    EXPECT_LE((inked(text).center() - QPoint(200, 200)).manhattanLength(), 4);

    text.alignment = Qt::AlignRight | Qt::AlignTop;
    EXPECT_LE((inked(text).topRight() - QPoint(292, 122)).manhattanLength(), 4);
    // The box turns about its middle (200, 200), so the corner (292, 122) goes to (400 - 292, 400
    // - 122) = (108, 278).
    text.rotation = 180;
    EXPECT_LE((inked(text).bottomLeft() - QPoint(108, 278)).manhattanLength(), 4);
}

TEST(Painting, LettersThatReachPastASideThatTheTextIsSetAgainstMoveItInsteadOfShrinkingIt)
{
    // Italic descenders that hook back, a tail that swings forward, an accent above the capitals' line.
    const struct {
        QString text;
        QString face;
        int style;
        Qt::Alignment alignment;
    } cases[]{
        {"jour", "Liberation Serif", 3, Qt::AlignLeft | Qt::AlignVCenter},
        {"jour", "Lato", 3, Qt::AlignLeft | Qt::AlignVCenter},
        {"Juli", "Dancing Script", 1, Qt::AlignLeft | Qt::AlignVCenter},
        {"Hay", "Liberation Serif", 3, Qt::AlignRight | Qt::AlignVCenter},
        {"Égypte", "Lato", 1, Qt::AlignHCenter | Qt::AlignTop},
        {"Égypte", "Dancing Script", 1, Qt::AlignLeft | Qt::AlignTop},
        {"Egypt", "Dancing Script", 1, Qt::AlignHCenter | Qt::AlignBottom},
    };
    const QRect box(100, 100, 200, 40);
    for (const auto &[text, face, style, alignment] : cases) {
        LayoutObject object = label(text, {10000, 10000, 20000, 4000}, 36);
        object.fontface = face;
        object.fontstyle = style;
        object.alignment = alignment;
        const QRect ink = inked(object);
        EXPECT_TRUE(box.contains(ink)) << text << " in " << face;
        // Shrinking the text until its overhang fits would pass the check above, so the height
        // must show that the letters stayed large.
        EXPECT_GT(ink.height(), 25) << text << " in " << face; // 36 points are 50 pixels here
    }
}

TEST(Painting, APlateMakesWhiteTextShowOnWhite)
{
    LayoutObject text = label("Summer", {10000, 10000, 20000, 20000});
    text.pen = Qt::white;
    text.platewhen = "0";
    EXPECT_TRUE(inked(text).isEmpty());
    text.platewhen = "1";
    text.alignment = Qt::AlignLeft | Qt::AlignBottom;
    // The ink is now the plate, which reaches the corner of the box. It is as high as the text
    // needs, not as the box of 200 pixels.
    EXPECT_EQ(inked(text).bottomLeft(), QPoint(100, 299));
    EXPECT_LT(inked(text).height(), 60);
}

TEST(Painting, ATextTooTallForItsBoxRunsIntoItsReachFromTheBoxsTopOnAPlate)
{
    LayoutObject text = label("H", {10000, 10000, 20000, 4000}, 36);
    EXPECT_LT(inked(text).height(), 30); // the capitals of Arial are 0.69 of its size, here 50 pixels

    // Allows 40 pixels below the box, so the text keeps its full size, 0.69 * 50 = 34.5. It still
    // starts below the top of the box at 100, but passes its bottom at 140.
    text.reach = 4000;
    const QRect ink = inked(text);
    EXPECT_NEAR(ink.height(), 34.5, 2);
    EXPECT_GT(ink.top(), 100);
    EXPECT_GT(ink.bottom(), 140);

    text.pen = Qt::white;
    text.reachplate = "0";
    EXPECT_TRUE(inked(text).isEmpty());
    text.reachplate = "1";
    // The plate behind the white letter ends lower than the letter itself did.
    EXPECT_GT(inked(text).bottom(), ink.bottom());
    // The small text fits its box and doesn't use the reach, so its plate isn't drawn and white
    // stays on white.
    text.fontsize = 10; // in its box, where its own ground lies behind it
    EXPECT_TRUE(inked(text).isEmpty());
}

TEST(Painting, ARectangleShowsWhatItsConditionAndStyleAllow)
{
    LayoutObject dot = rectangle({10000, 10000, 20000, 20000}, Qt::blue);
    // Half the side of the box, which makes a circle: the pixel (110, 110) lies in the box but
    // outside the circle and stays white.
    dot.radius = 10000;
    dot.opacity = 0.5;
    const QImage image = rendered(pageOf({dot}, squarePaper));
    // Blue has no red, so half of it over white leaves 255 / 2.
    EXPECT_NEAR(qRed(image.pixel(200, 200)), 128, 1);
    EXPECT_EQ(image.pixelColor(110, 110), Qt::white);

    dot.filled = false;
    EXPECT_TRUE(inked(dot).isEmpty());
    dot.outlined = true;
    EXPECT_FALSE(inked(dot).isEmpty());
    dot.printwhen = "0";
    EXPECT_TRUE(inked(dot).isEmpty());
}

TEST(Painting, OnAnotherPaperInnerBoxesKeepTheirShapeAndOuterOnesReachTheEdge)
{
    const auto onWidePaper = [](const QRectF &box) {
        Sheet page = pageOf({rectangle(box)}, squarePaper);
        // The layout is made for a square and then put on other paper. It shrinks by half to 200
        // pixels and is centred with 30 on either side, so x = 100 goes to 50 + 30 = 80. A side
        // that touched the old edge goes to the new one instead.
        page.paper = {26000, 20000};
        return inked(rendered(page));
    };
    EXPECT_EQ(onWidePaper({10000, 10000, 20000, 20000}), QRect(80, 50, 100, 100));
    EXPECT_EQ(onWidePaper({0, 0, 40000, 40000}), QRect(0, 0, 260, 200));
    EXPECT_EQ(onWidePaper({20000, 10000, 20000, 20000}), QRect(130, 50, 130, 100));
}

TEST(Painting, APictureCoversOrFitsItsBoxWithoutStretching)
{
    const QTemporaryDir folder;
    QImage stripes(300, 100, QImage::Format_RGB32);
    stripes.fill(Qt::red);
    // The painter is a temporary and has finished before the picture is saved.
    QPainter(&stripes).fillRect(100, 0, 100, 100, Qt::blue);
    stripes.save(folder.filePath("stripes.png"));

    LayoutObject object = picture(folder.filePath("stripes.png"), {10000, 10000, 15000, 15000});
    const QImage covered = rendered(pageOf({object}, squarePaper));
    EXPECT_EQ(inked(covered), QRect(100, 100, 150, 150));
    // Covering scales 300 x 100 to 450 x 150 and cuts out the middle third, which is blue up to
    // its edges. A stretched picture would be red here.
    EXPECT_EQ(covered.pixelColor(103, 103), Qt::blue);

    object.fit = PictureFit::Contain;
    EXPECT_EQ(inked(object), QRect(100, 150, 150, 50));
}

TEST(Painting, AMissingPicturePrintsNothingButAnUnreadableOneIsAnError)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("photo.jpg");
    const LayoutObject object = picture(path, {0, 0, 20000, 20000});
    EXPECT_TRUE(inked(object).isEmpty());
    // The same object is painted again, now that its path leads to a file that can't be decoded.
    writeFile(path, "not a picture");
    EXPECT_THAT([&] { inked(object); }, FailsNaming(path));
}

TEST(Painting, APageIsSavedAsJpeg)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("page.jpg");
    savePageAsJpeg(path, pageOf({rectangle({0, 0, 20000, 20000})}, {40000, 20000}), {160, 160}, 100);
    EXPECT_EQ(pictureSize(path), QSize(160, 80));
    // The edge at 80 falls between two of JPEG's blocks of 8 pixels, so the compression doesn't
    // blur it.
    EXPECT_EQ(inked(loadPicture(path)), QRect(0, 0, 80, 80));
}

} // namespace
} // namespace tovalin::test
