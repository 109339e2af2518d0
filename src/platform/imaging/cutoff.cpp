/*
 * Tells from the raw bytes, without decoding them, whether a picture file stops too early.
 * isCutOff() chooses a check by the file's first bytes: a JPEG must reach its end marker, a GIF
 * the end of its first picture's data, and a BMP the size that its header implies.
 */
#include "platform/imaging/cutoff.h"

#include <QtEndian>

namespace tovalin {

namespace {

/// 0 beyond the end, so that a walk through a short file simply runs out.
int byteAt(const QByteArray &file, qsizetype at)
{
    // The cast keeps bytes from 0x80 up positive, so that 0xff compares as 255.
    return at < file.size() ? uchar(file[at]) : 0;
}

/// Segments are stepped over whole: the camera's small preview inside one has an end marker of its own.
bool jpegReachesItsEnd(const QByteArray &file)
{
    constexpr int endOfImage = 0xd9;
    constexpr int firstRestart = 0xd0;
    constexpr int firstSegment = 0xc0;
    constexpr int padding = 0xff;

    for (qsizetype at = 0; (at = file.indexOf('\xff', at)) >= 0;) {
        const int marker = byteAt(file, ++at);
        if (marker == endOfImage)
            return true;
        // Inside picture data 0xff is followed by 0x00 or a restart marker, and neither has a
        // length. After a padding 0xff the search resumes at that same byte, which may begin the
        // real marker.
        const bool standsAlone =
            marker < firstSegment || marker == padding || (marker >= firstRestart && marker < endOfImage);
        // The two length bytes count themselves but not the marker: a length of 16 moves on by 17
        // from the marker byte.
        if (!standsAlone)
            at += 1 + byteAt(file, at + 1) * 256 + byteAt(file, at + 2);
    }
    return false;
}

bool gifHoldsItsFirstPicture(const QByteArray &file)
{
    constexpr int screenFlags = 10;
    constexpr int screenSize = 13;
    constexpr int pictureFlags = 9;
    constexpr int pictureSize = 11;
    constexpr int extensionSize = 2;

    // The top bit tells that there is a palette, the low three bits its size: 0x87 gives 3 << 8,
    // or 768 bytes.
    const auto paletteSize = [](int flags) { return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0; };
    const auto afterBlocks = [&](qsizetype at) {
        while (const int length = byteAt(file, at))
            at += 1 + length;
        // Steps over the closing zero block. If the file ends before it, this lands beyond the
        // file's size and the final comparison fails.
        return at + 1;
    };

    qsizetype at = screenSize + paletteSize(byteAt(file, screenFlags));
    while (byteAt(file, at) == '!')
        at = afterBlocks(at + extensionSize);
    return afterBlocks(at + pictureSize + paletteSize(byteAt(file, at + pictureFlags))) <= file.size();
}

bool bmpHoldsAllRows(const QByteArray &file)
{
    constexpr int headersSize = 54;
    constexpr int shortestInfoHeader = 40;
    if (file.size() < headersSize)
        return false;

    const auto number = [&](int at) -> qint64 {
        return qFromLittleEndian<qint32>(file.sliced(at, sizeof(qint32)).constData());
    };
    const qint64 firstRow = number(10), infoHeader = number(14), width = number(18), height = number(22);
    const qint64 depth = byteAt(file, 28), packing = number(30), packedSize = number(34);
    // Shorter headers lay out their fields differently, so such a file is not judged and passes as
    // whole.
    if (infoHeader < shortestInfoHeader)
        return true;

    const bool runLengths = packing == 1 || packing == 2;
    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits and take 16 bytes. The height
    // is negative when rows run from the top down, hence the abs() below.
    const qint64 rowSize = (width * depth + 31) / 32 * 4;
    return firstRow + (runLengths ? packedSize : rowSize * std::abs(height)) <= file.size();
}

} // namespace

bool isCutOff(const QByteArray &file)
{
    if (file.startsWith("\xff\xd8"))
        return !jpegReachesItsEnd(file);
    if (file.startsWith("GIF8"))
        return !gifHoldsItsFirstPicture(file);
    if (file.startsWith("BM"))
        return !bmpHoldsAllRows(file);
    return false;
}

} // namespace tovalin
