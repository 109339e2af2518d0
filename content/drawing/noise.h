#pragma once

#include "element.h"

#include <QImage>

namespace tovalin::content {

/// The texture that a <noise> element describes, over `area`: one colour, its opacity varying like clouds,
/// rock or wood. It has no more than `pixelsPerUnit`, and fewer where its finest detail allows.
QImage noiseTexture(const Element &noise, const QRectF &area, double pixelsPerUnit);

} // namespace tovalin::content
