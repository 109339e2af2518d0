/*
 * Paints test pictures, writes JPEG files with chosen properties and measures pictures that come
 * back. The measuring functions scan pixel by pixel, while the quality of a file is found by
 * encoding a probe picture again and comparing tables. quarters() supplies that probe as well as
 * the small JPEG inside the EXIF data.
 */
#include "support/images.h"

#include "platform/core/files.h"

#include <QBuffer>
#include <QDataStream>
#include <QPainter>
#include <QRandomGenerator>

namespace tovalin::test {

namespace {

QByteArray jpegOf(const QImage &picture, int quality)
{
    QBuffer buffer;
    picture.save(&buffer, "jpeg", quality);
    return buffer.data();
}

QByteArray quantisationTable(const QByteArray &jpeg)
{
    // Two bytes of marker, two of length, one of table number and 64 values.
    constexpr int segmentSize = 69;
    return jpeg.mid(jpeg.indexOf("\xff\xdb"), segmentSize);
}

} // namespace

QRect inkIn(const QImage &image, const std::function<bool(QRgb)> &isInk, int firstColumn)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = firstColumn; x < image.width(); ++x) {
            // Uniting with an empty rectangle gives the other one, so the first hit needs no
            // special case.
            if (isInk(image.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QRect inkOf(const QImage &image, int firstColumn)
{
    return inkIn(
        image, [](QRgb pixel) { return qGray(pixel) < darkestInk; }, firstColumn);
}

QImage quarters(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    QPainter painter(&picture);
    // Later fills cover earlier ones: green takes the top half, blue the left half, red their
    // overlap, and yellow remains at the lower right. Halves round down, so a width of 3 gives one
    // column on the left.
    painter.fillRect(0, 0, size.width(), size.height() / 2, Qt::green);
    painter.fillRect(0, 0, size.width() / 2, size.height(), Qt::blue);
    painter.fillRect(0, 0, size.width() / 2, size.height() / 2, Qt::red);
    painter.end();
    return picture;
}

QImage randomPixels(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    // A fixed seed gives the same pixels in every run.
    QRandomGenerator random(1);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, random.generate());
    }
    return picture;
}

void writeCameraJpeg(const QImage &stored, int orientation, const QString &path)
{
    // The explicit length keeps the zero bytes, at which a plain C string would end. "MM"
    // announces big-endian numbers, which is what QDataStream writes by default.
    QByteArray exif("Exif\0\0MM\0*", 10);
    QDataStream directory(&exif, QIODevice::Append);
    // The directory starts 8 bytes after the start of "MM". It has one entry: the orientation tag,
    // type 3 (a 16-bit number), count 1 and the value padded to four bytes. The last zero says
    // that no other directory follows.
    directory << quint32(8) << quint16(1) << quint16(0x0112) << quint16(3) << quint32(1)
              << quint16(orientation) << quint16(0) << quint32(0);
    exif += "Acme" + jpegOf(quarters({16, 16}), 50);

    QByteArray header;
    // The length counts its own two bytes but not the marker, and must fit in 16 bits.
    QDataStream(&header, QIODevice::WriteOnly) << quint16(0xffe1) << quint16(exif.size() + 2);
    // Offset 2 is just behind the start-of-image marker.
    writeFile(path, jpegOf(stored, 95).insert(2, header + exif));
}

void padFile(const QString &path, qint64 size)
{
    // A file that is already longer keeps its length, since leftJustified() does not truncate by
    // default.
    writeFile(path, readFile(path).leftJustified(size, '\0'));
}

double difference(const QImage &a, const QImage &b)
{
    const QImage other = b.scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb one = a.pixel(x, y), two = other.pixel(x, y);
            sum +=
                qAbs(qRed(one) - qRed(two)) + qAbs(qGreen(one) - qGreen(two)) + qAbs(qBlue(one) - qBlue(two));
        }
    }
    // Averaged over three channels and all pixels: black against white gives 255.
    return sum / 3 / a.width() / a.height();
}

int jpegQualityOf(const QString &path)
{
    const QByteArray table = quantisationTable(readFile(path));
    int quality = 100;
    // The table depends on the quality and not on the picture, so a tiny probe will do. The search
    // runs downwards, so the highest of several matching settings wins.
    while (quality > 0 && quantisationTable(jpegOf(quarters({8, 8}), quality)) != table)
        --quality;
    return quality;
}

} // namespace tovalin::test
