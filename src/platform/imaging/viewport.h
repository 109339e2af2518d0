#pragma once

#include <QPointF>
#include <QRect>

#include <optional>

namespace tovalin {

/// Which part of a picture a window of fixed size shows, and how large.
///
/// It starts fitted: the whole picture, as large as the window allows, or across the whole window if that
/// leaves less than one of the picture's own pixels bare, as the rounding of the sides of a picture cut out
/// of such a window to whole pixels does. From the first zoom on it keeps its factor: through a change of the
/// picture's shape, such as a turn, in screen pixels for each of its pixels, and for another picture as a
/// share of that picture's fit. Where the picture is smaller than the window it stands in the middle.
class Viewport
{
public:
    Viewport() = default;
    Viewport(QSize picture, QSize window);

    QSize windowSize() const { return m_window; }

    /// The same picture with another shape, such as turned: it is drawn at the same scale.
    void setPictureSize(QSize picture);

    /// Another picture: it is drawn as large beside its own fit as the last one was beside its fit, and
    /// the steps are shares of its own fit, so that they look the same whatever its resolution.
    void replacePicture(QSize picture);

    /// Shows the whole picture again. The next zoom goes on from the last factor.
    void fit();

    /// Screen pixels for each pixel of the picture.
    double scale() const;

    /// Changes the factor by `percent` of the size at which the first zoom found the picture fitted, about
    /// the middle of the window, so that a step looks the same whatever the picture's resolution.
    /// A step that would leave nothing to see is not taken.
    void zoomBy(double percent);

    /// Moves the window over the picture by screen pixels, as far as the picture reaches.
    void scrollBy(QPoint pixels);

    QSize drawnSize() const;

    /// Where the whole picture lies, in the window's coordinates.
    QRect drawnRect() const;

    /// Whether the picture is drawn at most `allowance` pixels narrower and lower than the window.
    bool covers(QSize allowance) const;

    QPointF toPicture(QPointF inWindow) const;

    /// The picture's own pixels that the window shows; never empty, never outside the picture. They have the
    /// window's shape as nearly as whole pixels allow, unless the picture is too small for it.
    QRect visiblePart() const;

private:
    double fittedScale() const;
    bool fallsShortByLessThanAPixel() const;
    QSize wholePixels(QSizeF seen) const;
    void centerOn(QPointF middle);

    QSize m_picture{0, 0};
    QSize m_window{0, 0};
    bool m_fitted = true;
    std::optional<double> m_zoom;
    std::optional<double> m_step; ///< the scale of one percent of zoom
    QPointF m_middle{0.5, 0.5};   ///< the spot in the window's middle, in shares of the picture's sides
};

} // namespace tovalin
