/*
 * Encodes an image in the format that a file extension names. GIF, BMP and JPEG go to encoders
 * with their own rules, and any other suffix goes to Qt's image writer, whose failure is thrown as
 * an Error.
 */
#include "pictureformats.h"

#include "gif.h"
#include "platform/core/error.h"
#include "platform/imaging/picturefile.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageWriter>

namespace tovalin::content {
namespace {

/// Above 90, Qt stores colour at full resolution: worth it on screen, but only weight in a print file.
JpegQuality jpegQuality(const QImage &image)
{
    constexpr int largestScreenPicture = 1500;
    // A longer side of exactly 1500 still gets 95.
    return {std::max(image.width(), image.height()) > largestScreenPicture ? 90 : 95};
}

/// Qt reads bitmaps with an alpha channel (header version 4) but writes only opaque ones.
QByteArray encodeBmp(const QImage &picture)
{
    constexpr quint32 fileHeaderSize = 14;
    constexpr quint32 infoHeaderSize = 108;
    constexpr quint32 pixelOffset = fileHeaderSize + infoHeaderSize;
    constexpr quint32 bitFields = 3;
    constexpr quint32 srgb = 0x73524742;

    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    // At 32 bits a pixel, rows already end on the four-byte boundary that BMP asks for, so this
    // size holds no padding.
    const auto pixelBytes = quint32(image.sizeInBytes());
    QByteArray bytes;
    QDataStream out(&bytes, QDataStream::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);

    out << quint8('B') << quint8('M') << pixelOffset + pixelBytes << quint32(0) << pixelOffset;
    out << infoHeaderSize << image.width() << image.height() << quint16(1) << quint16(image.depth());
    out << bitFields << pixelBytes << image.dotsPerMeterX() << image.dotsPerMeterY() << quint64(0);
    // The masks for red, green, blue and alpha, in that order, describe the same bit layout that
    // `image.pixel` returns below.
    out << qRgba(255, 0, 0, 0) << qRgba(0, 255, 0, 0) << qRgba(0, 0, 255, 0) << qRgba(0, 0, 0, 255) << srgb;
    // The fields so far take 74 bytes, so twelve zeros fill the header up to the pixel offset of
    // 122.
    while (bytes.size() < pixelOffset)
        out << quint32(0);
    // A positive height in the header means that the bottom row is stored first.
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x)
            out << image.pixel(x, y);
    }
    return bytes;
}

} // namespace

QByteArray encodePicture(const QImage &image, const QString &suffix)
{
    const QByteArray format = suffix.toLower().toLatin1();
    if (format == "gif")
        return encodeGif(image);
    if (format == "bmp")
        return encodeBmp(image);
    // Only "jpg" is matched here; "jpeg" takes the general path below, without the chosen quality.
    if (format == "jpg")
        return encodeJpeg(image, jpegQuality(image));

    QBuffer buffer;
    // The writer opens the buffer itself.
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        throw Error(writer.errorString());
    return buffer.data();
}

} // namespace tovalin::content
