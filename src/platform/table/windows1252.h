#pragma once

#include <QString>

namespace tovalin {

/// Decodes the character set of older Windows programs, which Qt does not know on every system.
QString fromWindows1252(QByteArrayView bytes);

} // namespace tovalin
