#pragma once

#include "platform/imaging/viewport.h"

#include <QImage>
#include <QObject>

#include <functional>

namespace tovalin {

/// The picture being edited, behind a frame of fixed size. The tools change it and a PictureView shows it.
class FramedPicture : public QObject
{
    Q_OBJECT

public:
    /// Gives the picture as it was before any edit; may throw.
    using Original = std::function<QImage()>;

    using QObject::QObject;

    /// Starts afresh with an empty frame.
    void reset(QSize frame = {});

    /// Puts another picture behind the frame, at the zoom that is in force as a share of its own fit.
    void open(const QImage &picture, Original original);

    const QImage &pixels() const { return m_pixels; }
    void setPixels(const QImage &pixels);
    QImage original() const { return m_original(); }

    const Viewport &viewport() const { return m_viewport; }
    void fit();
    void zoomBy(double percent);
    void scrollBy(QPoint pixels);

    /// What the frame shows, in the picture's own pixels.
    QImage crop() const { return m_pixels.copy(m_viewport.visiblePart()); }

Q_SIGNALS:
    /// The frame shows something else, for whatever reason.
    void changed();
    void zoomed();

private:
    QImage m_pixels;
    Original m_original;
    Viewport m_viewport;
};

} // namespace tovalin
