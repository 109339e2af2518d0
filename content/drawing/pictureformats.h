#pragma once

#include <QByteArray>
#include <QImage>

namespace tovalin::content {

/// The bytes of a file with the extension `suffix` (in any case) that holds `image`.
/// BMP keeps transparency whole, GIF as on or off, and JPEG shows white through it.
QByteArray encodePicture(const QImage &image, const QString &suffix);

} // namespace tovalin::content
