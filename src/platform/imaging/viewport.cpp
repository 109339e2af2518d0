#include "platform/imaging/viewport.h"

#include <algorithm>
#include <cmath>

namespace tovalin {

Viewport::Viewport(QSize picture, QSize window)
    : m_picture(picture)
    , m_window(window)
{
}

void Viewport::setPictureSize(QSize picture)
{
    m_picture = picture;
    scrollTo(m_scroll);
}

double Viewport::scale() const
{
    if (m_zoom > 0)
        return m_zoom;
    if (m_picture.isEmpty() || m_window.isEmpty())
        return 1;
    return std::min(double(m_window.width()) / m_picture.width(),
                    double(m_window.height()) / m_picture.height());
}

void Viewport::zoomBy(double percent)
{
    const double zoom = scale() + percent / 100;
    if (zoom * std::max(m_picture.width(), m_picture.height()) < 1)
        return;

    const QPointF middle = QRectF({}, m_window).center();
    const QPointF subject = toPicture(middle);
    m_zoom = zoom;
    const QSize drawn = drawnSize();
    const QPointF drawnSubject(subject.x() * drawn.width() / m_picture.width(),
                               subject.y() * drawn.height() / m_picture.height());
    // Halves go to the even neighbour, or many small steps would creep to one side.
    const QPointF scroll = drawnSubject - middle;
    scrollTo({int(std::lrint(scroll.x())), int(std::lrint(scroll.y()))});
}

void Viewport::scrollBy(QPoint pixels)
{
    scrollTo(m_scroll + pixels);
}

void Viewport::scrollTo(QPoint position)
{
    const QSize range = (drawnSize() - m_window).expandedTo({0, 0});
    m_scroll = {std::clamp(position.x(), 0, range.width()), std::clamp(position.y(), 0, range.height())};
}

QSize Viewport::drawnSize() const
{
    return m_picture.isEmpty() ? QSize(0, 0) : (m_picture * scale()).expandedTo({1, 1});
}

QRect Viewport::drawnRect() const
{
    const QSize drawn = drawnSize();
    const QSize spare = (m_window - drawn).expandedTo({0, 0});
    return {QPoint(spare.width() / 2, spare.height() / 2) - m_scroll, drawn};
}

bool Viewport::covers(QSize allowance) const
{
    const QSize shortfall = m_window - drawnSize();
    return !m_picture.isEmpty() && shortfall.width() <= allowance.width()
           && shortfall.height() <= allowance.height();
}

QPointF Viewport::toPicture(QPointF inWindow) const
{
    const QRectF drawn = drawnRect();
    return {(inWindow.x() - drawn.x()) * m_picture.width() / drawn.width(),
            (inWindow.y() - drawn.y()) * m_picture.height() / drawn.height()};
}

QRect Viewport::visiblePart() const
{
    const QPoint first = toPicture({0, 0}).toPoint();
    const QPoint end = toPicture(QRectF({}, m_window).bottomRight()).toPoint();
    const int left = std::clamp(first.x(), 0, m_picture.width() - 1);
    const int top = std::clamp(first.y(), 0, m_picture.height() - 1);
    return {left, top, std::clamp(end.x(), left + 1, m_picture.width()) - left,
            std::clamp(end.y(), top + 1, m_picture.height()) - top};
}

} // namespace tovalin
