#pragma once

#include "platform/imaging/picturefile.h"

// How strongly project pictures and their working copies are compressed, to keep an order small enough to
// send.

namespace tovalin {

/// A file of more bytes than this counts as large.
inline constexpr qint64 largeFileSize = 1'000'000;

Compression workingCopyCompression(qint64 sourceFileSize);

/// A JPEG with the least compression, or with factor 20 if that would make a large file.
QByteArray compactJpeg(const QImage &picture);

} // namespace tovalin
