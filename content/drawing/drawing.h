#pragma once

#include "element.h"

#include <QImage>

namespace tovalin::content {

/// Paints a drawing (SVG Tiny with the additions of `content/pictures/README.md`) so that its view box
/// fills `size`. What the drawing leaves bare is transparent.
QImage renderDrawing(const Element &drawing, QSize size);

} // namespace tovalin::content
