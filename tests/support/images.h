#pragma once

#include <QImage>

#include <functional>

namespace tovalin::test {

/// Of the gray of black letters on white.
inline constexpr int darkestInk = 128;

/// Around the pixels of a picture, right of `firstColumn`, that `isInk` tells apart; empty if there are none.
QRect inkIn(const QImage &image, const std::function<bool(QRgb)> &isInk, int firstColumn = 0);

/// Around the black letters of a picture, right of `firstColumn`.
QRect inkOf(const QImage &image, int firstColumn = 0);

/// Red and green above, blue and yellow below: any turn, flip or shift shows.
QImage quarters(QSize size);

/// Random pixels, which no JPEG can make small.
QImage randomPixels(QSize size);

/// Writes a JPEG as a camera does: the pixels as given, and an EXIF orientation (1 to 8) that tells how to
/// turn them. Like a camera's, its EXIF data also hold a whole small JPEG and the maker's name, "Acme".
void writeCameraJpeg(const QImage &stored, int orientation, const QString &path);

/// Appends bytes that no decoder reads, until the file is of this size.
void padFile(const QString &path, qint64 size);

/// The mean difference of the channels (0 to 255), after `b` has been scaled to the size of `a`.
double difference(const QImage &a, const QImage &b);

/// The quality setting with which a JPEG file was written, told by its quantisation table; 0 if none fits.
int jpegQualityOf(const QString &path);

} // namespace tovalin::test
