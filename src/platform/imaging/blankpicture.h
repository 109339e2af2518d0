#pragma once

#include <QImage>

namespace tovalin {

/// An RGB32 picture with undefined pixels, in memory that is quick to fill for the first time.
/// Throws std::bad_alloc when there is no room for it.
QImage blankPicture(QSize size);

} // namespace tovalin
