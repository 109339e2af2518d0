/*
 * Draws one loop picture repeatedly along a strip of fixed size, centred, and lets the mouse
 * through to what lies below.
 */
#include "common/designer/canvas/binding.h"

#include <QPainter>

namespace tovalin {

namespace {

constexpr int pitch = 14;

} // namespace

// There is one loop fewer than whole pitches: a length of 100 gives 100 / 14 - 1 = 6, and below 28
// none is drawn.
Binding::Binding(const QPixmap &loop, Qt::Orientation orientation, int length, QWidget *parent)
    : QWidget(parent)
    , m_loop(loop)
    , m_step(orientation == Qt::Horizontal ? QPoint(pitch, 0) : QPoint(0, pitch))
    , m_count(length / pitch - 1)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QSize size = loop.deviceIndependentSize().toSize();
    setFixedSize(orientation == Qt::Horizontal ? QSize(length, size.height()) : QSize(size.width(), length));
}

void Binding::paintEvent(QPaintEvent *)
{
    const QSize room = size() - m_loop.deviceIndependentSize().toSize();
    // Six loops 10 wide on a length of 100 span 70 between first and last, so the first starts at
    // (90 - 70) / 2 = 10.
    const QPoint first = (QPoint(room.width(), room.height()) - (m_count - 1) * m_step) / 2;

    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int loop = 0; loop < m_count; ++loop)
        painter.drawPixmap(first + loop * m_step, m_loop);
}

} // namespace tovalin
