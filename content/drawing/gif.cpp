/*
 * Turns an image into the bytes of a GIF holding a single frame. The pixels are first gathered
 * into runs, and the palette, the index of each run and the LZW stream are all derived from those
 * runs. Index 255 is kept for transparency from start to end, so real colours can take only 0 to
 * 254. The palette stays at its true length until the indexes are made, and is then padded to the
 * fixed 256 entries that the file declares.
 */
#include "gif.h"

#include <QDataStream>
#include <QHash>

#include <algorithm>
#include <bit>
#include <vector>

namespace tovalin::content {
namespace {

constexpr int indexBits = 8;
constexpr int tableSize = 1 << indexBits;
constexpr quint8 transparentIndex = tableSize - 1;
constexpr QRgb transparent = 0;
constexpr int leastVisibleAlpha = 96;

/// Neighbouring pixels of one colour. Flat art has few runs, so the work is done on those.
struct Run {
    QRgb color;
    int length;
};

QRgb flattened(QRgb premultiplied)
{
    if (qAlpha(premultiplied) < leastVisibleAlpha)
        return transparent;
    // Premultiplied channels do not exceed alpha, so adding what alpha lacks of 255 cannot
    // overflow. Red at alpha 128 is stored as (128, 0, 0) and becomes (255, 127, 127). The result
    // is opaque, so it can never equal `transparent`, which is 0.
    const int white = 255 - qAlpha(premultiplied);
    return qRgb(qRed(premultiplied) + white, qGreen(premultiplied) + white, qBlue(premultiplied) + white);
}

std::vector<Run> runsOf(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto *pixel = reinterpret_cast<const QRgb *>(image.constBits());
    // The pixels are walked as one array, which works because rows of 32-bit pixels have no
    // padding. A run may therefore go on from the end of one row into the next.
    const QRgb *end = pixel + qsizetype(image.width()) * image.height();
    std::vector<Run> runs;
    while (pixel != end) {
        const QRgb *start = pixel;
        while (pixel != end && *pixel == *start)
            ++pixel;
        runs.push_back({flattened(*start), int(pixel - start)});
    }
    return runs;
}

int distance(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

/// Takes the colours from the commonest down, passing over those within `tolerance` of one already taken.
/// Gives up when the table overflows.
QList<QRgb> distinctColors(const QList<QRgb> &commonestFirst, int tolerance)
{
    QList<QRgb> palette;
    for (const QRgb color : commonestFirst) {
        if (std::ranges::none_of(palette, [&](QRgb taken) { return distance(taken, color) <= tolerance; }))
            palette.append(color);
        // One colour too many is enough to tell the caller that this tolerance fails, so the rest
        // need not be compared.
        if (palette.size() > transparentIndex)
            break;
    }
    return palette;
}

QList<QRgb> choosePalette(const std::vector<Run> &runs)
{
    QHash<QRgb, int> counts;
    for (const Run &run : runs)
        counts[run.color] += run.length;
    // Transparency has its own index and must not use up a place in the palette.
    counts.remove(transparent);
    QList<QRgb> colors = counts.keys();
    // Equal counts are ordered by colour value, since the order of QHash keys can differ between
    // runs of the program and the same picture should give the same bytes.
    std::ranges::sort(colors, std::greater(), [&](QRgb c) { return std::pair(counts.value(c), c); });

    // Tries tolerances 0, 1, 2, 4, 7, 11, 17 and so on. The loop ends because no two colours are
    // further apart than 765, at which point a single one would remain.
    for (int tolerance = 0;; tolerance += 1 + tolerance / 2) {
        if (const auto palette = distinctColors(colors, tolerance); palette.size() <= transparentIndex)
            return palette;
    }
}

QByteArray indexed(const std::vector<Run> &runs, const QList<QRgb> &palette)
{
    // Beginning with the transparent entry keeps it out of the search below. A picture with
    // nothing visible has an empty palette, and then the search is never reached.
    QHash<QRgb, quint8> known{{transparent, transparentIndex}};
    QByteArray indexes;
    for (const Run &run : runs) {
        if (!known.contains(run.color)) {
            const auto nearest =
                std::ranges::min_element(palette, {}, [&](QRgb c) { return distance(c, run.color); });
            known.insert(run.color, quint8(nearest - palette.begin()));
        }
        indexes.append(run.length, char(known.value(run.color)));
    }
    return indexes;
}

/// Packs codes into bytes, lowest bit first.
class BitWriter
{
public:
    void write(int code, int width)
    {
        // Fewer than 8 bits are left over between calls, so even a 12-bit code needs only 19 of
        // the 32. Writing 256 in 9 bits to an empty writer emits one zero byte and leaves a single
        // 1 bit waiting.
        m_pending |= quint32(code) << m_pendingBits;
        for (m_pendingBits += width; m_pendingBits >= 8; m_pendingBits -= 8, m_pending >>= 8)
            m_bytes.append(char(m_pending));
    }

    // Bits left at the end go out in a last byte whose upper bits are zero.
    QByteArray finish() const { return m_pendingBits > 0 ? m_bytes + char(m_pending) : m_bytes; }

private:
    QByteArray m_bytes;
    quint32 m_pending = 0;
    int m_pendingBits = 0;
};

/// LZW with codes that widen from 9 to 12 bits; a full dictionary is cleared.
QByteArray compressed(const QByteArray &indexes)
{
    constexpr int clearCode = tableSize;
    constexpr int endCode = clearCode + 1;
    constexpr int codeLimit = 1 << 12;

    std::vector<quint16> extended(codeLimit * tableSize); // by code and following index; 0 when unknown
    int lastCode = endCode;
    BitWriter out;
    // The width follows the newest dictionary entry: 9 bits while `lastCode` is 257 to 511, 10
    // from 512, and 12 up to 4095. Anything that changes `lastCode` thus changes how the next code
    // is written.
    const auto write = [&](int code) { out.write(code, int(std::bit_width(unsigned(lastCode)))); };

    write(clearCode);
    // Needs at least one index, so the picture must not be empty.
    int code = quint8(indexes.front());
    for (const quint8 index : QByteArrayView(indexes).sliced(1)) {
        // The reference goes on naming the entry for the old code and this index after `code` is
        // replaced below, which is how the new entry lands in the right place.
        quint16 &longer = extended[code * tableSize + index];
        if (longer != 0) {
            code = longer;
            continue;
        }
        write(code);
        code = index;
        longer = quint16(++lastCode);
        if (lastCode == codeLimit - 1) {
            // The clear code must be written before `lastCode` drops, because the reader still
            // expects 12 bits here.
            write(clearCode);
            extended.assign(extended.size(), 0);
            lastCode = endCode;
        }
    }
    write(code);
    ++lastCode; // the reader widens its codes as if that one had made an entry too
    write(endCode);
    return out.finish();
}

} // namespace

QByteArray encodeGif(const QImage &image)
{
    constexpr quint8 hasFullColorTable = 0xf7;
    constexpr quint8 hasTransparency = 1;
    constexpr qsizetype blockSize = 255;

    const std::vector<Run> runs = runsOf(image);
    QList<QRgb> palette = choosePalette(runs);
    const QByteArray data = compressed(indexed(runs, palette));
    // Padding waits until the indexes are made, or the added white entries would compete as
    // nearest colours.
    palette.resize(tableSize, qRgb(255, 255, 255));

    QByteArray bytes;
    QDataStream out(&bytes, QDataStream::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The stream's own operator for QByteArray would put a length before the bytes; writeRawData
    // does not.
    const auto raw = [&](const QByteArray &part) { out.writeRawData(part.data(), int(part.size())); };
    const auto width = quint16(image.width());
    const auto height = quint16(image.height());

    raw("GIF89a");
    out << width << height << hasFullColorTable << transparentIndex << quint8(0);
    for (const QRgb color : palette)
        out << quint8(qRed(color)) << quint8(qGreen(color)) << quint8(qBlue(color));
    raw("!\xf9\x04"); // graphic control extension
    out << hasTransparency << quint16(0) << transparentIndex << quint8(0);
    raw(","); // image descriptor
    out << quint16(0) << quint16(0) << width << height << quint8(0) << quint8(indexBits);
    // Image data is stored in blocks led by a one-byte length, hence the limit of 255. For 600
    // bytes the blocks are 255, 255 and 90, and the zero byte after the loop ends the list.
    for (qsizetype at = 0; at < data.size(); at += blockSize) {
        const QByteArray block = data.mid(at, blockSize);
        raw(char(block.size()) + block);
    }
    out << quint8(0) << quint8(';');
    return bytes;
}

} // namespace tovalin::content
