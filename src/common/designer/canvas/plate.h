#pragma once

#include <QColor>

class QPainter;
class QRectF;

/// The rounded ground that keeps a text readable on a photo, or on what it runs onto, as the printed page has
/// it.
namespace tovalin::plate {

inline constexpr int radius = 4;

/// Dark for a light ink, and light for a dark one.
QColor colorBehind(const QColor &ink, int alpha);

/// Paints the plate of a text that takes up `text`, as far as it lies within `bounds`. A whole one hides what
/// lies behind it, as under a title that runs onto the message panel.
void paint(QPainter &painter, const QRectF &text, const QRectF &bounds, const QColor &ink,
           bool isWhole = false);

} // namespace tovalin::plate
