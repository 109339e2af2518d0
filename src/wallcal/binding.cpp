/*
 * Draws a centred row of evenly spaced loops and lets mouse events through to what lies beneath.
 */
#include "wallcal/binding.h"

#include <QPainter>

namespace tovalin {

Binding::Binding(const QPixmap &loop, int top, int width, QWidget *parent)
    : QWidget(parent)
    , m_loop(loop)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, top, width, qRound(loop.deviceIndependentSize().height()));
}

void Binding::paintEvent(QPaintEvent *)
{
    constexpr int pitch = 14;
    // A width of 640 gives 640 / 14 - 1 = 44 loops; if each is 10 wide, left is (640 - 602 - 10) /
    // 2 = 14.
    const int count = width() / pitch - 1;
    const int left = qRound((width() - (count - 1) * pitch - m_loop.deviceIndependentSize().width()) / 2);

    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int loop = 0; loop < count; ++loop)
        painter.drawPixmap(left + loop * pitch, 0, m_loop);
}

} // namespace tovalin
