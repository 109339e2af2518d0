/*
 * Decides whether a picture file can go into a PDF unchanged, and delivers its bytes on request.
 * The constructor reads the size, the JPEG header and the orientation, and settles the answer in
 * m_verbatim. bytes() later opens the file again and either passes it through or decodes and
 * encodes it, so the file must still be there by then.
 */
#include "platform/report/pdf/embeddedjpeg.h"

#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/imaging/cutoff.h"
#include "platform/imaging/picturefile.h"

#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

namespace tovalin {

namespace {

constexpr JpegQuality encodingQuality{97};

/// What the segments before the first scan say of a JPEG file.
struct JpegHeader {
    int components = 0; ///< stays 0 for a coding that PDF does not have
    QByteArray colorProfile;
};

// Walks the segments from the start of the file and stops at the first scan, at a malformed length
// or at the end of the data. What was gathered until then is returned, so a file that is no JPEG
// yields 0 components.
JpegHeader readJpegHeader(QByteArrayView bytes)
{
    enum Marker : uchar { Baseline = 0xC0, Progressive = 0xC2, Scan = 0xDA, Profile = 0xE2 };
    constexpr QByteArrayView startOfImage = "\xFF\xD8";
    constexpr qsizetype segmentHead = 4;      // 0xFF, the marker, and a length that counts its own two bytes
    constexpr qsizetype componentsOffset = 5; // after the precision, the height and the width
    constexpr qsizetype profileOffset = 14;   // after the signature and the chunk's numbers

    JpegHeader header;
    if (!bytes.startsWith(startOfImage))
        return header;
    bytes = bytes.sliced(startOfImage.size());
    while (bytes.size() >= segmentHead && bytes.startsWith('\xFF')) {
        const uchar marker = bytes[1];
        // `end` counts from the 0xFF byte. A stored length of 17 gives 19, which leaves a body of
        // 15 bytes after the four-byte head. Since a smaller end than that head stops the loop,
        // each pass moves forward.
        const qsizetype end = 2 + qFromBigEndian<quint16>(bytes.data() + 2);
        if (marker == Scan || end < segmentHead || end > bytes.size())
            break;
        const QByteArrayView body = bytes.first(end).sliced(segmentHead);
        bytes = bytes.sliced(end);

        // The first byte of a frame's body is its sample precision; frames of other than 8 bits
        // leave the component count at 0.
        if (marker >= Baseline && marker <= Progressive && body.size() > componentsOffset && body[0] == 8) {
            header.components = uchar(body[componentsOffset]);
        } else if (marker == Profile && body.startsWith("ICC_PROFILE") && body.size() > profileOffset) {
            // A large profile is split over several segments, whose pieces are joined in the order
            // in which they occur.
            header.colorProfile.append(body.sliced(profileOffset));
        }
    }
    return header;
}

JpegHeader readJpegHeader(const QString &path)
{
    QFile file(path);
    // The mapping ends with `file`, which is fine because the header holds copies. A file that
    // cannot be opened or mapped yields an empty header and so is not taken verbatim.
    const uchar *bytes = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
    return bytes ? readJpegHeader(QByteArrayView(bytes, file.size())) : JpegHeader();
}

bool isSrgb(const QByteArray &colorProfile)
{
    return colorProfile.isEmpty() || QColorSpace::fromIccProfile(colorProfile) == QColorSpace::SRgb;
}

} // namespace

EmbeddedJpeg::EmbeddedJpeg(const QString &path)
    : m_path(path)
    , m_size(pictureSize(path))
{
    const JpegHeader header = readJpegHeader(path);
    m_verbatim = (header.components == 1 || header.components == 3) && isSrgb(header.colorProfile)
                 && QImageReader(path, "jpeg").transformation() == QImageIOHandler::TransformationNone;
    m_gray = m_verbatim && header.components == 1;
}

QByteArray EmbeddedJpeg::bytes() const
{
    if (!m_verbatim)
        return encodeJpeg(loadPicture(m_path), encodingQuality);

    // Nothing decodes the picture on this path, so a truncated file would otherwise go into the
    // PDF unnoticed.
    QByteArray file = readFile(m_path);
    if (isCutOff(file))
        throw Error::file("read", m_path, "the file is cut off");
    return file;
}

} // namespace tovalin
