/*
 * Paints the part of a FramedPicture that its frame shows, and repaints whenever that picture
 * emits changed(). Painting works in the frame's coordinates, which the painter scales to the
 * widget's size. A reduced copy of the picture is kept between paints, so that panning need not
 * scale it again. The view only reads the picture, and passes a dropped one on by signal.
 */
#include "common/designer/tools/pictureview.h"

#include "common/designer/browser/picturedrag.h"
#include "common/designer/canvas/printedge.h"
#include "common/designer/tools/framedpicture.h"
#include "platform/desktop/look.h"

#include <QDropEvent>
#include <QPainter>

namespace tovalin {

PictureView::PictureView(const FramedPicture &picture, const QColor &background, QWidget *parent)
    : QWidget(parent)
    , m_picture(picture)
    , m_background(background)
{
    setObjectName("pictureView");
    setAccessibleName("Picture being edited");
    // Qt then clears nothing before a paint, so paintEvent() has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    setFixedSize(picture.viewport().windowSize());
    connect(&picture, &FramedPicture::changed, this, qOverload<>(&QWidget::update));
}

void PictureView::setPrintedPart(const QRectF &printed)
{
    m_printed = printed;
    update();
}

void PictureView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    const QRect frame({}, m_picture.viewport().windowSize());
    if (frame.isEmpty())
        return;
    painter.scale(double(width()) / frame.width(), double(height()) / frame.height());

    if (!m_picture.pixels().isNull()) {
        const QImage &copy = screenCopy();
        const QRectF drawn = m_picture.viewport().drawnRect();
        const QRectF seen = drawn.intersected(frame);
        // Maps the frame to the copy: first shift by the picture's corner, then scale. With the
        // picture drawn 400 wide from x = -50 and a copy 200 wide, the frame's left edge falls on
        // (0 + 50) * 200 / 400 = 25 in the copy.
        const QTransform toCopy =
            QTransform::fromScale(copy.width() / drawn.width(), copy.height() / drawn.height())
                .translate(-drawn.x(), -drawn.y());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(seen, copy, toCopy.mapRect(seen));
    }
    if (m_printed)
        shadeUnprinted(painter, frame, *m_printed);

    // The outline is drawn in the widget's own pixels, so that it stays one pixel wide however the
    // frame is scaled.
    painter.resetTransform();
    painter.setPen(look::ink);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

/// The whole picture with no more pixels than it is drawn with, so that a pan step only copies.
const QImage &PictureView::screenCopy()
{
    const QImage &pixels = m_picture.pixels();
    // Counted in device pixels, so that the copy stays sharp on a scaled screen.
    const QSize wanted = m_picture.viewport().drawnSize() * devicePixelRatioF();
    if (wanted.width() >= pixels.width())
        return pixels;

    // An edit changes the cache key and a zoom the wanted size; a pan changes neither and reuses
    // the copy.
    if (m_reducedFrom != pixels.cacheKey() || m_reduced.size() != wanted) {
        m_reduced = pixels.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_reducedFrom = pixels.cacheKey();
    }
    return m_reduced;
}

void PictureView::dragEnterEvent(QDragEnterEvent *event)
{
    event->setAccepted(!draggedPicture(event->mimeData()).isEmpty());
}

void PictureView::dropEvent(QDropEvent *event)
{
    event->acceptProposedAction();
    Q_EMIT pictureDropped(draggedPicture(event->mimeData()));
}

} // namespace tovalin
