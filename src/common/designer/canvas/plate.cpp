/*
 * Draws a rounded, more or less see-through ground in a tone chosen against the ink; it has to be
 * painted before the text that stands on it.
 */
#include "common/designer/canvas/plate.h"

#include "platform/desktop/look.h"

#include <QPainter>

namespace tovalin::plate {

QColor colorBehind(const QColor &ink, int alpha)
{
    constexpr int midGray = 140;
    // Pure red has a qGray() of 87, so it gets the white plate.
    QColor color = qGray(ink.rgb()) > midGray ? look::ink : QColor(Qt::white);
    color.setAlpha(alpha);
    return color;
}

void paint(QPainter &painter, const QRectF &text, const QRectF &bounds, const QColor &ink, bool isWhole)
{
    constexpr QMarginsF padding(3, 0, 3, 0);
    const int alpha = isWhole ? 255 : 150;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colorBehind(ink, alpha));
    painter.drawRoundedRect((text + padding) & bounds, radius, radius);
    painter.restore();
}

} // namespace tovalin::plate
