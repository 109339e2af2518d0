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
    const double across = double(m_window.width()) / m_picture.width();
    const double down = double(m_window.height()) / m_picture.height();
    return fallsShortByLessThanAPixel() ? std::max(across, down) : std::min(across, down);
}

/// Whether the whole picture, as large as the window allows, leaves less than one of its own pixels of the
/// window bare: what the rounding of its sides to whole pixels leaves, when it was cut out of such a window.
bool Viewport::fallsShortByLessThanAPixel() const
{
    // Where the width fits, the window's height in the picture's pixels, and the other way round.
    const double heightBare =
        double(m_window.height()) * m_picture.width() / m_window.width() - m_picture.height();
    const double widthBare =
        double(m_window.width()) * m_picture.height() / m_window.height() - m_picture.width();
    return std::max(heightBare, widthBare) < 1;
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
    const QRectF whole({}, QSizeF(m_picture));
    const QRectF seen =
        QRectF(toPicture({0, 0}), toPicture(QRectF({}, m_window).bottomRight())).intersected(whole);
    const QSize size = wholePixels(seen.size());
    const auto start = [](double middle, int length, int within) {
        return std::clamp(qRound(middle - length / 2.0), 0, within - length);
    };
    return {start(seen.center().x(), size.width(), m_picture.width()),
            start(seen.center().y(), size.height(), m_picture.height()), size.width(), size.height()};
}

/// Whole pixels of the picture, about `seen` in size and no more than the picture has. Where the picture
/// covers the window but for less than a pixel of its own or of the screen, they have the window's shape to
/// within half a pixel: the window's shorter side rounded, and the longer one as the window's shape gives it.
QSize Viewport::wholePixels(QSizeF seen) const
{
    const auto within = [](double length, int most) { return std::clamp(qRound(length), 1, most); };
    // Cut down to whole pixels, never up.
    const auto down = [](double length, int most) {
        return std::clamp(int(std::floor(length + 1e-6)), 1, most);
    };
    const QSizeF window = QSizeF(m_window) / scale();
    // The picture is drawn in whole pixels of the screen.
    const double slack = std::max(1.0, 1 / scale());
    // Where it falls short of the window, the window's sides in its pixels: the copy, fitted again, is drawn
    // no smaller than the picture is now, and so no further short of the window.
    if (window.width() - seen.width() >= slack || window.height() - seen.height() >= slack)
        return {down(window.width(), m_picture.width()), down(window.height(), m_picture.height())};

    const bool isWide = m_window.width() >= m_window.height();
    const auto shorter = [isWide](auto size) { return isWide ? size.height() : size.width(); };
    const auto longer = [isWide](auto size) { return isWide ? size.width() : size.height(); };
    const double ratio = double(longer(m_window)) / shorter(m_window);
    int across = within(shorter(window), shorter(m_picture));
    int along = within(across * ratio, longer(m_picture));
    if (along == longer(m_picture)) { // which may be too short for the shape: then it decides
        across = within(along / ratio, shorter(m_picture));
        // Unless the other side, so rounded, leaves a pixel or more of the window bare along this one.
        if (across * ratio - along >= 1)
            across = down(along / ratio, shorter(m_picture));
    }
    return isWide ? QSize(along, across) : QSize(across, along);
}

} // namespace tovalin
