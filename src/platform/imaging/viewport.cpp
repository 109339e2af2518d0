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
    centerOn(m_middle);
}

void Viewport::replacePicture(QSize picture)
{
    const std::optional<double> fits = m_zoom ? std::optional(*m_zoom / (100 * *m_step)) : std::nullopt;
    m_picture = picture;
    m_step.reset();
    if (fits) {
        m_step = fittedScale() / 100;
        m_zoom = *fits * 100 * *m_step;
    }
    centerOn(m_middle);
}

void Viewport::fit()
{
    m_fitted = true;
    centerOn(m_middle);
}

double Viewport::scale() const
{
    return m_fitted ? fittedScale() : *m_zoom;
}

double Viewport::fittedScale() const
{
    if (m_picture.isEmpty() || m_window.isEmpty())
        return 1;
    return std::min(double(m_window.width()) / m_picture.width(),
                    double(m_window.height()) / m_picture.height());
}

void Viewport::zoomBy(double percent)
{
    if (!m_step)
        m_step = fittedScale() / 100;
    const double zoom = m_zoom.value_or(scale()) + percent * *m_step;
    if (zoom * std::max(m_picture.width(), m_picture.height()) < 1)
        return;

    m_zoom = zoom;
    m_fitted = false;
    centerOn(m_middle);
}

void Viewport::scrollBy(QPoint pixels)
{
    const QSizeF drawn = drawnSize();
    if (!drawn.isEmpty())
        centerOn(m_middle + QPointF(pixels.x() / drawn.width(), pixels.y() / drawn.height()));
}

void Viewport::centerOn(QPointF middle)
{
    const auto withinPicture = [](double share, int window, int drawn) {
        const double margin = drawn > window ? 0.5 * window / drawn : 0.5;
        return std::clamp(share, margin, 1 - margin);
    };
    const QSize drawn = drawnSize();
    m_middle = {withinPicture(middle.x(), m_window.width(), drawn.width()),
                withinPicture(middle.y(), m_window.height(), drawn.height())};
}

QSize Viewport::drawnSize() const
{
    return m_picture.isEmpty() ? QSize(0, 0) : (m_picture * scale()).expandedTo({1, 1});
}

QRect Viewport::drawnRect() const
{
    const QSize drawn = drawnSize();
    // Halves always go down, so that a step of one pixel moves by exactly one.
    const auto edge = [](double share, int window, int length) {
        return int(std::floor(window / 2.0 - share * length + 0.499));
    };
    return {{edge(m_middle.x(), m_window.width(), drawn.width()),
             edge(m_middle.y(), m_window.height(), drawn.height())},
            drawn};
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
