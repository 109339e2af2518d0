/*
 * Reads picture files into opaque 32-bit pictures and writes pictures as JPEG. Both ways of
 * loading build a Decoder, whose constructor refuses a bad header before any pixel is decoded, and
 * pass its result through normalized() and onWhite(). Saving flattens through onWhite() too,
 * encodes in memory and then writes the file. A refused file or a failed encoding ends in a thrown
 * Error.
 */
#include "platform/imaging/picturefile.h"

#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/imaging/blankpicture.h"
#include "platform/imaging/cutoff.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <array>

namespace tovalin {

namespace {

constexpr qint64 maxPixels = 200'000'000;
// At 8 bytes a pixel, 200,000,000 pixels take about 1526 MiB.
constexpr int maxMebibytes = 2048; // room for maxPixels at 16 bits a channel

/// An open picture file whose header has been checked.
class Decoder
{
public:
    explicit Decoder(const QString &path)
        : m_file(path)
    {
        // Qt keeps this limit for the whole process, so a static initialiser sets it once, before
        // the first read.
        [[maybe_unused]] static const bool limitRaised =
            (QImageReader::setAllocationLimit(maxMebibytes), true);

        if (!m_file.open(QIODevice::ReadOnly))
            refuse(m_file.errorString());
        m_reader.setDecideFormatFromContent(true);
        m_reader.setAutoTransform(true);
        m_reader.setDevice(&m_file);
        if (!m_reader.canRead() || m_reader.size().isEmpty())
            refuse("it is not a picture");
        // Widened before multiplying: 50,000 x 50,000 would overflow an int.
        if (qint64(m_reader.size().width()) * m_reader.size().height() > maxPixels)
            refuse("it has more than 200 megapixels");
    }

    QSize uprightSize() const { return turned(m_reader.size()); }

    // The reader scales before it turns, so the size goes back to the stored orientation: for a
    // photo stored as 4000 x 3000 and shown upright, 300 x 400 becomes 400 x 300. Must precede
    // decode().
    void reduceTo(QSize uprightSize) { m_reader.setScaledSize(turned(uprightSize)); }

    QImage decode()
    {
        if (isCutOff(readFile(m_file.fileName())))
            refuse("the file is cut off");

        // A decoder fills the picture that it is given if that is of the right size and format.
        QImage picture = m_reader.scaledSize().isValid() ? QImage() : blankPicture(m_reader.size());
        if (!m_reader.read(&picture))
            refuse("the file is damaged");
        return picture;
    }

private:
    QSize turned(QSize size) const
    {
        // Every quarter turn, mirrored or not, contains this flag. Swapping the sides is its own
        // inverse, so the same function serves both directions.
        return m_reader.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed()
                                                                                           : size;
    }

    [[noreturn]] void refuse(const QString &reason) const
    {
        throw Error::file("read", m_file.fileName(), reason);
    }

    // Declared before the reader, which points to it, and so destroyed after it.
    QFile m_file;
    QImageReader m_reader;
};

QImage onWhite(QImage picture)
{
    if (!picture.hasAlphaChannel())
        return std::move(picture).convertToFormat(QImage::Format_RGB32);

    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    // Drawing into the whole rectangle keeps the size even if the picture has a device pixel ratio
    // other than 1.
    QPainter(&flat).drawImage(flat.rect(), picture);
    return flat;
}

QImage normalized(QImage picture)
{
    // Transparency survives this step, so blending with white happens in sRGB. Without a profile
    // the values stay as they are.
    if (picture.colorSpace().isValid() && picture.colorSpace() != QColorSpace::SRgb) {
        picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        picture.convertToColorSpace(QColorSpace::SRgb);
    }
    picture.setDevicePixelRatio(1);
    return onWhite(std::move(picture));
}

} // namespace

QImage loadPicture(const QString &path)
{
    return normalized(Decoder(path).decode());
}

QImage loadPicture(const QString &path, QSize box, Qt::AspectRatioMode mode)
{
    Decoder decoder(path);
    const QSize whole = decoder.uprightSize();
    // A 10000 x 50 picture fitted into 64 x 64 would get height 0, hence the minimum of 1.
    const QSize reduced = whole.scaled(box, mode).expandedTo({1, 1});
    if (reduced.width() < whole.width() || reduced.height() < whole.height())
        decoder.reduceTo(reduced);
    return normalized(decoder.decode());
}

void requirePicture(const QString &path)
{
    // Decoding, even this small, finds damage that the header does not show.
    constexpr QSize glimpse(64, 64);
    loadPicture(path, glimpse);
}

QSize pictureSize(const QString &path)
{
    return Decoder(path).uprightSize();
}

JpegQuality Compression::quality() const
{
    struct Step {
        int upToFactor;
        int percent;
    };
    static constexpr std::array<Step, 6> steps{{{2, 97}, {15, 90}, {20, 88}, {50, 80}, {75, 75}, {100, 70}}};

    // Finds the first step not below the factor, so the steps must ascend: 15 gives 90, 16 gives
    // 88, and anything above 100 gives 70.
    const auto step = std::ranges::lower_bound(steps, factor, {}, &Step::upToFactor);
    return {step == steps.end() ? steps.back().percent : step->percent};
}

QByteArray encodeJpeg(const QImage &picture, JpegQuality quality)
{
    // A new image over the same memory leaves the texts and the profile of the old one behind.
    const QImage flat = onWhite(picture);
    // Borrows the memory of `flat`, which must outlive it.
    const QImage pixels(flat.constBits(), flat.width(), flat.height(), flat.bytesPerLine(), flat.format());

    QBuffer buffer;
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality.percent);
    if (!writer.write(pixels))
        throw Error(
            QString("Cannot make a JPEG of %1 x %2 pixels").arg(picture.width()).arg(picture.height()));
    return buffer.data();
}

void saveJpeg(const QImage &picture, const QString &path, JpegQuality quality)
{
    // Encoding comes first, so if it fails, the file at `path` is not touched.
    writeFile(path, encodeJpeg(picture, quality));
}

void saveJpeg(const QImage &picture, const QString &path, Compression compression)
{
    saveJpeg(picture, path, compression.quality());
}

} // namespace tovalin
