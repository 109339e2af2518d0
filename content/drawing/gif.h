#pragma once

#include <QByteArray>
#include <QImage>

namespace tovalin::content {

/// A GIF file of `image`, which Qt cannot write. Up to 255 colours are kept exactly; of more, the commonest.
/// Mostly transparent pixels become transparent, and the other soft edges are blended with white.
QByteArray encodeGif(const QImage &image);

} // namespace tovalin::content
