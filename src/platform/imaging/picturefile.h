#pragma once

#include <QImage>
#include <QString>

// Reading and writing picture files. Each function throws an Error that names the file.

namespace tovalin {

/// The picture as a person expects to see it: upright, in sRGB, transparency flattened on white, in
/// QImage::Format_RGB32. The content decides the kind of file, not the name. A file that is cut off or
/// has more than 200 megapixels is refused.
QImage loadPicture(const QString &path);

/// The same, reduced by the decoder to fit into `box` (or, with Qt::KeepAspectRatioByExpanding, to cover
/// it), which is many times quicker for a photo. Proportions are kept and nothing is enlarged.
QImage loadPicture(const QString &path, QSize box, Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

/// Throws what loadPicture() would, in a fraction of the time.
void requirePicture(const QString &path);

/// The size that loadPicture() gives, read from the file's header alone.
QSize pictureSize(const QString &path);

/// 0 to 100, where 100 is the best.
struct JpegQuality {
    int percent;
};

/// 2 is the least compression; larger factors give smaller files.
struct Compression {
    int factor = 2;

    JpegQuality quality() const;
    bool operator==(const Compression &) const = default;
};

/// A 24-bit JPEG of the pixels and nothing else: no camera data, no comment, no colour profile.
QByteArray encodeJpeg(const QImage &picture, JpegQuality quality);

/// Writes what encodeJpeg() gives. After a failure the old file is still whole.
void saveJpeg(const QImage &picture, const QString &path, JpegQuality quality);
void saveJpeg(const QImage &picture, const QString &path, Compression compression);

} // namespace tovalin
