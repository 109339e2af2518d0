#pragma once

#include <QColor>

class QPainter;
class QRectF;

/// The rounded, translucent ground that keeps a text readable on a photo, as the printed page has it.
namespace tovalin::plate {

inline constexpr int radius = 4;

/// Dark for a light ink, and light for a dark one.
QColor colorBehind(const QColor &ink, int alpha);

/// Paints the plate of a text that takes up `text`, as far as it lies within `bounds`.
void paint(QPainter &painter, const QRectF &text, const QRectF &bounds, const QColor &ink);

} // namespace tovalin::plate
