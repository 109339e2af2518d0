/*
 * Tests the two halves of picture making: encoding images to GIF and BMP, and drawing the SVG
 * sources named in a CSV list into a target folder. The format tests encode a speckled image in
 * memory and decode it again. The manifest tests write small sources, refresh the target and count
 * how many pictures were drawn.
 */
#include "content/drawing/manifest.h"
#include "content/drawing/pictureformats.h"
#include "platform/core/files.h"
#include "support/matchers.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

namespace tovalin::test {
namespace {

using namespace content;

/// Pixels picked by chance from `colors` shades, and every tenth or so transparent.
QImage speckled(QSize size, int colors)
{
    // A fixed seed gives the same picture in every run, so a failure can be repeated.
    QRandomGenerator chance(1);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int shade = chance.bounded(colors);
            image.setPixel(x, y, chance.bounded(10) == 0 ? 0 : qRgb(shade % 256, shade / 256, 200));
        }
    }
    return image;
}

// Converting back to the original pixel format lets callers compare images and raw bytes directly.
QImage reread(const QImage &image, const char *format)
{
    return QImage::fromData(encodePicture(image, format), format).convertToFormat(image.format());
}

TEST(PictureFormats, GifAndBmpKeepEveryPixelAndTheTransparency)
{
    // The largest fills the GIF dictionary many times over.
    for (const QSize size : {QSize(1, 1), QSize(7, 3), QSize(301, 200)}) {
        // 255 shades and the transparent entry make 256, the most a GIF colour table can hold, so
        // nothing may be lost.
        const QImage image = speckled(size, 255);
        EXPECT_TRUE(reread(image, "GIF") == image) << size.width();
        EXPECT_TRUE(reread(image, "bmp") == image) << size.width();
    }
}

TEST(PictureFormats, GifComesCloseWhereColoursAreTooMany)
{
    const QImage image = speckled({100, 100}, 2000);
    const QImage gif = reread(image, "gif");
    // Has to stop the test on a mismatch, because the loop below reads both buffers by the same
    // index.
    ASSERT_EQ(gif.size(), image.size());
    int worst = 0;
    for (qsizetype byte = 0; byte < image.sizeInBytes(); ++byte)
        worst = std::max(worst, std::abs(image.constBits()[byte] - gif.constBits()[byte]));
    EXPECT_LE(worst, 6);
}

class Manifest : public testing::Test
{
protected:
    Manifest()
    {
        write("parts.svg", R"(<svg><g id="square"><rect width="1" height="1" fill="{ink}"/></g></svg>)");
        // Squares stand two apart and the second row is shifted by one: row 0 fills columns 0 and
        // 2, row 1 columns 1 and 3. Hence pixel (2, 0) is red and (2, 1) transparent.
        write("board.svg", R"(<svg viewBox="0 0 4 2">
            <tile area="0 0 4 2" step="2 1" stagger="1"><include href="parts.svg#square"/></tile></svg>)");
        write("plain.svg", R"(<svg viewBox="0 0 1 1"><rect width="1" height="1"/></svg>)");
        list("a/board.bmp, board.svg, 4, 2, ink=#f00");
    }

    void write(const QString &name, const QByteArray &text) { writeFile(m_sources.filePath(name), text); }
    // Replaces the whole list; the given line is always the third, after the heading and
    // plain.jpg, and faults are reported by that number.
    void list(const QByteArray &line)
    {
        write("list.csv", "picture, drawing, width, height, values\nplain.jpg, plain.svg, 8, 8\n" + line);
    }
    int refresh() { return refreshPictures(m_target.path(), manifestPictures(m_sources.path())); }

    QTemporaryDir m_sources;
    QTemporaryDir m_target;
};

TEST_F(Manifest, DrawsOnlyWhatIsMissingOrHasChanged)
{
    const QString board = m_target.filePath("a/board.bmp");
    EXPECT_EQ(refresh(), 2);
    EXPECT_EQ(QImage(board).pixel(2, 0), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(QImage(board).pixel(2, 1)), 0);
    EXPECT_EQ(refresh(), 0);

    removeFile(board);
    EXPECT_EQ(refresh(), 1);
    list("a/board.bmp, board.svg, 8, 4, ink=#f00");
    EXPECT_EQ(refresh(), 1);
    // Only the included file changes here, so the board must be redrawn because of what it refers
    // to, while plain.jpg is left as it is.
    write("parts.svg", R"(<svg><rect id="square" width="1" height="1" fill="#00f"/></svg>)");
    EXPECT_EQ(refresh(), 1);
    EXPECT_EQ(QImage(board).pixel(0, 0), qRgb(0, 0, 255));
}

TEST_F(Manifest, NamesTheFaultInASource)
{
    write("torn.svg", "<svg>\n<g></svg>");
    // Each line is paired with the text its error must contain, so that whoever edits the sources
    // can find the place.
    const std::pair<QByteArray, QString> faults[] = {
        {"x.gif, absent.svg, 4, 2", "absent.svg"},    {"x.gif, torn.svg, 4, 2", "line 2"},
        {"x.gif, parts.svg#circle, 4, 2", "circle"},  {"x.gif, board.svg, 4, 2", "{ink}"},
        {"x.gif, plain.svg, wide, 2", "list.csv:3"},  {"x.doc, plain.svg, 4, 2", "x.doc"},
        {"x.gif, parts.svg, 4, 2, ink=red", "x.gif"},
    };
    for (const auto &[line, named] : faults) {
        list(line);
        EXPECT_THAT([&] { refresh(); }, FailsNaming(named));
    }
}

} // namespace
} // namespace tovalin::test
