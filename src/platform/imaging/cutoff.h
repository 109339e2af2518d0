#pragma once

#include <QByteArray>

namespace tovalin {

/// Whether a JPEG, GIF or BMP file ends before its picture does. Qt's decoders of these three fill in the
/// missing part and report success; the others fail by themselves.
bool isCutOff(const QByteArray &file);

} // namespace tovalin
