#include "gif.h"

#include <QDataStream>
#include <QHash>

#include <algorithm>
#include <bit>
#include <vector>

namespace tovalin::content {
namespace {

constexpr int IndexBits = 8;
constexpr int TableSize = 1 << IndexBits;
constexpr quint8 TransparentIndex = TableSize - 1;
constexpr QRgb Transparent = 0;
constexpr int LeastVisibleAlpha = 96;

/// Neighbouring pixels of one colour. Flat art has few runs, so the work is done on those.
struct Run {
    QRgb colour;
    int length;
};

QRgb flattened(QRgb premultiplied)
{
    if (qAlpha(premultiplied) < LeastVisibleAlpha)
        return Transparent;
    const int white = 255 - qAlpha(premultiplied);
    return qRgb(qRed(premultiplied) + white, qGreen(premultiplied) + white, qBlue(premultiplied) + white);
}

std::vector<Run> runsOf(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto *pixel = reinterpret_cast<const QRgb *>(image.constBits());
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
QList<QRgb> distinctColours(const QList<QRgb> &commonestFirst, int tolerance)
{
    QList<QRgb> palette;
    for (const QRgb colour : commonestFirst) {
        if (std::ranges::none_of(palette, [&](QRgb taken) { return distance(taken, colour) <= tolerance; }))
            palette.append(colour);
        if (palette.size() > TransparentIndex)
            break;
    }
    return palette;
}

QList<QRgb> choosePalette(const std::vector<Run> &runs)
{
    QHash<QRgb, int> counts;
    for (const Run &run : runs)
        counts[run.colour] += run.length;
    counts.remove(Transparent);
    QList<QRgb> colours = counts.keys();
    std::ranges::sort(colours, std::greater(), [&](QRgb c) { return std::pair(counts.value(c), c); });

    for (int tolerance = 0;; tolerance += 1 + tolerance / 2) {
        if (const auto palette = distinctColours(colours, tolerance); palette.size() <= TransparentIndex)
            return palette;
    }
}

QByteArray indexed(const std::vector<Run> &runs, const QList<QRgb> &palette)
{
    QHash<QRgb, quint8> known{{Transparent, TransparentIndex}};
    QByteArray indexes;
    for (const Run &run : runs) {
        if (!known.contains(run.colour)) {
            const auto nearest =
                std::ranges::min_element(palette, {}, [&](QRgb c) { return distance(c, run.colour); });
            known.insert(run.colour, quint8(nearest - palette.begin()));
        }
        indexes.append(run.length, char(known.value(run.colour)));
    }
    return indexes;
}

/// Packs codes into bytes, lowest bit first.
class BitWriter
{
public:
    void write(int code, int width)
    {
        m_pending |= quint32(code) << m_pendingBits;
        for (m_pendingBits += width; m_pendingBits >= 8; m_pendingBits -= 8, m_pending >>= 8)
            m_bytes.append(char(m_pending));
    }

    QByteArray finish() const { return m_pendingBits > 0 ? m_bytes + char(m_pending) : m_bytes; }

private:
    QByteArray m_bytes;
    quint32 m_pending = 0;
    int m_pendingBits = 0;
};

/// LZW with codes that widen from 9 to 12 bits; a full dictionary is cleared.
QByteArray compressed(const QByteArray &indexes)
{
    constexpr int Clear = TableSize;
    constexpr int End = Clear + 1;
    constexpr int CodeLimit = 1 << 12;

    std::vector<quint16> extended(CodeLimit * TableSize); // by code and following index; 0 when unknown
    int lastCode = End;
    BitWriter out;
    const auto write = [&](int code) { out.write(code, int(std::bit_width(unsigned(lastCode)))); };

    write(Clear);
    int code = quint8(indexes.front());
    for (const quint8 index : QByteArrayView(indexes).sliced(1)) {
        quint16 &longer = extended[code * TableSize + index];
        if (longer != 0) {
            code = longer;
            continue;
        }
        write(code);
        code = index;
        longer = quint16(++lastCode);
        if (lastCode == CodeLimit - 1) {
            write(Clear);
            extended.assign(extended.size(), 0);
            lastCode = End;
        }
    }
    write(code);
    ++lastCode; // the reader widens its codes as if that one had made an entry too
    write(End);
    return out.finish();
}

} // namespace

QByteArray encodeGif(const QImage &image)
{
    constexpr quint8 HasFullColourTable = 0xf7;
    constexpr quint8 HasTransparency = 1;
    constexpr qsizetype BlockSize = 255;

    const std::vector<Run> runs = runsOf(image);
    QList<QRgb> palette = choosePalette(runs);
    const QByteArray data = compressed(indexed(runs, palette));
    palette.resize(TableSize, qRgb(255, 255, 255));

    QByteArray bytes;
    QDataStream out(&bytes, QDataStream::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto raw = [&](const QByteArray &part) { out.writeRawData(part.data(), int(part.size())); };
    const auto width = quint16(image.width());
    const auto height = quint16(image.height());

    raw("GIF89a");
    out << width << height << HasFullColourTable << TransparentIndex << quint8(0);
    for (const QRgb colour : palette)
        out << quint8(qRed(colour)) << quint8(qGreen(colour)) << quint8(qBlue(colour));
    raw("!\xf9\x04"); // graphic control extension
    out << HasTransparency << quint16(0) << TransparentIndex << quint8(0);
    raw(","); // image descriptor
    out << quint16(0) << quint16(0) << width << height << quint8(0) << quint8(IndexBits);
    for (qsizetype at = 0; at < data.size(); at += BlockSize) {
        const QByteArray block = data.mid(at, BlockSize);
        raw(char(block.size()) + block);
    }
    out << quint8(0) << quint8(';');
    return bytes;
}

} // namespace tovalin::content
