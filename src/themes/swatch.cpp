/*
 * Draws a button as a rounded patch of the colour last given to setColor(), with a stronger rim
 * while it has the keyboard focus.
 */
#include "themes/swatch.h"

#include "platform/desktop/look.h"

#include <QPainter>

namespace tovalin {

namespace {

constexpr QSize swatchSize(38, 26);
constexpr QMarginsF rim(1, 1, 1, 1);
constexpr qreal cornerRadius = 5;

} // namespace

Swatch::Swatch(QWidget *parent)
    : QAbstractButton(parent)
{
    setFixedSize(swatchSize);
    setCursor(Qt::PointingHandCursor);
    setToolTip("Click to change the color");
}

void Swatch::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void Swatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(hasFocus() ? QPen(look::highlight, 2) : QPen(look::quietInk));
    painter.setBrush(m_color);
    // A pen paints half its width outside the shape. Drawing in 36 x 24 of the 38 x 26 pixels
    // leaves room for the focus rim of two.
    painter.drawRoundedRect(QRectF(rect()) - rim, cornerRadius, cornerRadius);
}

} // namespace tovalin
