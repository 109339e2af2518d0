/*
 * Makes changed copies of RGB32 pictures and leaves the source as it is. Turning and flipping are
 * left to QImage, while the other effects compute each target pixel from the source through
 * Pixels. They build on byRows(), which spreads the rows over threads and returns when all are
 * done; byPixels() and byColors() narrow it to one pixel and one colour. Effects that average add
 * colours up as packed ColorSum words, which limits how many pixels one sum may take in.
 */
#include "platform/imaging/effects.h"

#include "platform/imaging/blankpicture.h"

#include <QTransform>
#include <QtConcurrentMap>

#include <algorithm>
#include <array>
#include <numbers>
#include <numeric>
#include <random>
#include <span>
#include <vector>

namespace tovalin::effects {

namespace {

using Row = std::span<QRgb>;

/// Reads a picture whose edge pixels go on for ever.
class Pixels
{
public:
    // Keeps a bare pointer into the picture, so the picture must outlive this object and every
    // copy of it that a lambda captures.
    explicit Pixels(const QImage &picture)
        : m_first(reinterpret_cast<const QRgb *>(picture.constBits()))
        , m_stride(picture.bytesPerLine() / qsizetype(sizeof(QRgb)))
        , m_last(picture.width() - 1, picture.height() - 1)
    {
        Q_ASSERT(picture.format() == QImage::Format_RGB32);
    }

    QRgb operator()(int x, int y) const
    {
        return m_first[std::clamp(y, 0, m_last.y()) * m_stride + std::clamp(x, 0, m_last.x())];
    }

private:
    const QRgb *m_first;
    qsizetype m_stride;
    QPoint m_last;
};

/// Up to 257 colours added up in one word: blue, green, red and their number, 16 bits each.
/// Of two sums, the one of more colours is the greater.
using ColorSum = quint64;

ColorSum asSum(QRgb color)
{
    // The sums stay apart only while none outgrows its 16 bits: 257 * 255 is 65535, the most that
    // fits.
    return 1ULL << 48 | quint64(qRed(color)) << 32 | quint64(qGreen(color)) << 16 | quint64(qBlue(color));
}

QRgb meanOf(ColorSum sum)
{
    // The sum must hold at least one colour, since its count is the divisor. Means round down: 10
    // and 13 give 11.
    const auto part = [sum](int shift) { return uint(sum >> shift & 0xffff); };
    const uint count = part(48);
    return qRgb(int(part(32) / count), int(part(16) / count), int(part(0) / count));
}

QRgb clampedRgb(int red, int green, int blue)
{
    return qRgb(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}

int grayOf(QRgb color)
{
    constexpr Shares weights{300, 590, 110};
    return (qRed(color) * weights.red + qGreen(color) * weights.green + qBlue(color) * weights.blue) / 1000;
}

/// A new picture whose rows `fill(row, y)` makes, on every core.
template <typename Fill>
QImage byRows(QSize size, Fill fill)
{
    // The pixels start undefined, so `fill` has to write its whole row. It runs on several threads
    // at once and must not change anything that rows share.
    QImage result = blankPicture(size);
    // Taken once, before the threads start, because bits() may detach the image. Pixels of 32 bits
    // need no padding at the end of a row, so the width serves as the stride.
    auto *const first = reinterpret_cast<QRgb *>(result.bits());
    const qsizetype width = result.width();

    std::vector<int> rows(result.height());
    std::iota(rows.begin(), rows.end(), 0);
    QtConcurrent::blockingMap(rows, [&](int y) { fill(Row(first + y * width, width), y); });
    return result;
}

template <typename Color>
QImage byPixels(QSize size, Color colorAt)
{
    return byRows(size, [&](Row row, int y) {
        for (int x = 0; x < std::ssize(row); ++x)
            row[x] = colorAt(x, y);
    });
}

template <typename Change>
QImage byColors(const QImage &picture, Change change)
{
    return byPixels(picture.size(),
                    [source = Pixels(picture), change](int x, int y) { return change(source(x, y)); });
}

} // namespace

QImage turnClockwise(const QImage &picture)
{
    return picture.transformed(QTransform().rotate(90));
}

QImage flipVertically(const QImage &picture)
{
    return picture.mirrored(false, true);
}

QImage flipHorizontally(const QImage &picture)
{
    return picture.mirrored(true, false);
}

QImage invert(const QImage &picture)
{
    // The mask covers the three colours but not alpha: a channel of 0x20 becomes 0xdf.
    return byColors(picture, [](QRgb color) { return color ^ RGB_MASK; });
}

QImage changeIntensity(const QImage &picture, int levels)
{
    return byColors(picture, [levels](QRgb color) {
        return clampedRgb(qRed(color) + levels, qGreen(color) + levels, qBlue(color) + levels);
    });
}

QImage tintedGray(const QImage &picture, Shares tint)
{
    return byColors(picture, [tint](QRgb color) {
        // Shares are in thousandths, and a third each leaves the gray nearly as it was: gray 200
        // with share 333 gives (199800 + 500) / 1000 = 200. A larger share can exceed 255, hence
        // the clamping.
        const auto channel = [gray = grayOf(color)](int share) { return (gray * share * 3 + 500) / 1000; };
        return clampedRgb(channel(tint.red), channel(tint.green), channel(tint.blue));
    });
}

QImage addRedNoise(const QImage &picture, int range)
{
    // `range` is in thousandths of the full scale and spans both directions: 200 gives 51, thus
    // noise from -25 to 25.
    const int reach = 255 * range / 1000 / 2;
    return byRows(picture.size(), [source = Pixels(picture), reach](Row row, int y) {
        // Each row has its own generator, seeded with its number, so threads share no state and
        // the same picture and range give the same noise every time.
        std::mt19937 random(y);
        std::uniform_int_distribution noise(-reach, reach);
        for (int x = 0; x < std::ssize(row); ++x) {
            const QRgb color = source(x, y);
            row[x] = clampedRgb(qRed(color) + noise(random), qGreen(color), qBlue(color));
        }
    });
}

QImage emboss(const QImage &picture, int depth)
{
    constexpr int flat = 128;
    constexpr int naturalDepth = 500;
    return byPixels(picture.size(), [source = Pixels(picture), depth](int x, int y) {
        // Compares the lower left neighbour with the upper right one. Even areas give 0 and come
        // out as middle gray; a slope of 40 at depth 1000 gives 128 + 80 = 208.
        const int slope = grayOf(source(x - 1, y + 1)) - grayOf(source(x + 1, y - 1));
        const int level = flat + slope * depth / naturalDepth;
        return clampedRgb(level, level, level);
    });
}

QImage mosaic(const QImage &picture, int tile)
{
    // A tile of 16 adds up 256 colours, which a ColorSum still holds; 17 would make 289.
    Q_ASSERT(tile <= 16);
    // Rounds up so that a partial tile at the right or bottom gets its mean too: 100 pixels in
    // tiles of 16 make 7 columns. The last one reaches past the edge, where the edge pixel repeats
    // and weighs more.
    const QSize count((picture.width() + tile - 1) / tile, (picture.height() + tile - 1) / tile);
    const QImage tiles = byPixels(count, [source = Pixels(picture), tile](int column, int row) {
        ColorSum sum = 0;
        for (int i = 0; i < tile * tile; ++i)
            sum += asSum(source(column * tile + i % tile, row * tile + i / tile));
        return meanOf(sum);
    });
    // Each pixel looks up its tile's mean. `tiles` stays alive throughout, because byPixels()
    // returns only when every row is done.
    return byPixels(picture.size(),
                    [means = Pixels(tiles), tile](int x, int y) { return means(x / tile, y / tile); });
}

QImage motionBlur(const QImage &picture, int length)
{
    // A diagonal step covers the square root of 2 in pixels, so a length of 10 takes 7 steps. At
    // least one step keeps the sum from being empty.
    const int diagonalSteps = std::max(1, qRound(length / std::numbers::sqrt2));
    return byPixels(picture.size(), [source = Pixels(picture), diagonalSteps](int x, int y) {
        ColorSum sum = 0;
        for (int step = 0; step < diagonalSteps; ++step)
            sum += asSum(source(x - step, y + step));
        return meanOf(sum);
    });
}

QImage oilPaint(const QImage &picture, int size)
{
    // Size 15 gives a reach of 7 and a square of 15 by 15, so at most 225 colours fall into one
    // shade's sum.
    Q_ASSERT(size <= 15);
    constexpr int shadeCount = 16;
    const int reach = size / 2;

    // Every pixel is looked at many times, so its shade is worked out once and kept where alpha would be.
    const QImage shaded = byColors(picture, [](QRgb color) {
        // Gray 0 to 255 becomes shade 0 to 15, an index into `shades`. Only raw reads through
        // Pixels may use this picture, as its alpha is no opacity.
        return qRgba(qRed(color), qGreen(color), qBlue(color), grayOf(color) * shadeCount / 256);
    });

    // The neighbourhood slides along the row: one column enters its sums and one leaves.
    return byRows(picture.size(), [source = Pixels(shaded), reach](Row row, int y) {
        std::array<ColorSum, shadeCount> shades{};
        const auto tally = [&](int x, auto combine) {
            for (int line = y - reach; line <= y + reach; ++line) {
                const QRgb color = source(x, line);
                shades[qAlpha(color)] = combine(shades[qAlpha(color)], asSum(color));
            }
        };
        // Adds all columns of the first pixel's square but the rightmost, which the loop below
        // adds. With a reach of 2 these are columns -2 to 1.
        for (int x = -reach; x < reach; ++x)
            tally(x, std::plus());
        for (int x = 0; x < std::ssize(row); ++x) {
            tally(x + reach, std::plus());
            // The count sits in the top bits, so the greatest sum is that of the commonest shade;
            // between equal counts the larger red sum wins.
            row[x] = meanOf(std::ranges::max(shades));
            // Takes out exactly what was added for this column, so no part of the sum borrows from
            // the next.
            tally(x - reach, std::minus());
        }
    });
}

} // namespace tovalin::effects
