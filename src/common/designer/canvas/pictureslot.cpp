/*
 * Fits one picture into its slot, dims what the print cuts off, and turns clicks and drops into
 * editRequested(). The setters only store state and ask for a repaint; picture() reads the file,
 * so painting and the two queries about the user's picture can each cause a load. m_filled
 * separates the user's picture, measured against frameSize(), from a placeholder, fitted into what
 * m_covered leaves free. setCoveredBy() uses the slot's current position, so it has to follow
 * setPlace().
 */
#include "common/designer/canvas/pictureslot.h"

#include "common/data/installation.h"
#include "common/data/placeholders.h"
#include "common/designer/browser/picturedrag.h"
#include "common/designer/canvas/printedge.h"
#include "common/designer/editing/slotedit.h"
#include "platform/desktop/look.h"
#include "platform/imaging/viewport.h"

#include <QDropEvent>
#include <QPainter>
#include <QtConcurrentMap>

namespace tovalin {

namespace {

constexpr QColor outlineColor(0, 0, 0, 70);
constexpr int markWidth = 3;

void drawFrame(QPainter &painter, const QRectF &rect, const QColor &color, qreal width)
{
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The pen straddles the line it follows, so the rectangle moves in by half its width, 1.5 for
    // a width of 3, to keep the frame inside `rect`.
    painter.drawRect(rect.adjusted(width / 2, width / 2, -width / 2, -width / 2));
}

} // namespace

PictureSlot::PictureSlot(const Installation &installation, const QString &objectName,
                         const QString &spokenName, QWidget *parent)
    : QAbstractButton(parent)
    , m_installation(installation)
{
    setObjectName(objectName);
    setAccessibleName(spokenName);
    setAcceptDrops(true);
    setFocusPolicy(Qt::TabFocus);
    // Qt then no longer erases the background, so paintEvent() must cover the whole slot itself,
    // which its first fillRect() does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (showsUsersPicture())
            Q_EMIT editRequested({});
    });
}

void PictureSlot::setPlace(const QRect &geometry, const QRect &picture, QSize frameSize)
{
    m_frameSize = frameSize;
    m_pictureArea = picture;
    setGeometry(geometry);
    update();
}

void PictureSlot::setPicture(const QString &storedPath)
{
    m_path = m_installation.resolve(storedPath);
    m_filled = holdsPicture(storedPath);
    setCursor(m_filled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void PictureSlot::setPrintFrame(const std::optional<PictureFrame> &frame)
{
    if (frame == m_printFrame)
        return;
    m_printFrame = frame;
    update();
}

QRectF PictureSlot::printedPart(QSizeF size) const
{
    return m_printFrame ? m_printFrame->printedPart(size) : QRectF(QPointF(), size);
}

void PictureSlot::setCoveredBy(const QRegion &covered)
{
    // A slot that moves after this keeps a region that no longer matches what lies on it.
    m_covered = covered.translated(-pos());
    update();
}

void PictureSlot::preload(const QList<PictureSlot *> &slots)
{
    // Returns once all are read. Each call changes only its own slot's m_picture, so the list must
    // not name a slot twice.
    QtConcurrent::blockingMap(slots.begin(), slots.end(), [](PictureSlot *slot) { slot->picture(); });
}

bool PictureSlot::isUndersized()
{
    return showsUsersPicture() && !Viewport(picture().size(), frameSize()).covers(slotAllowance);
}

bool PictureSlot::showsUsersPicture()
{
    return m_filled && !picture().isNull();
}

const QImage &PictureSlot::picture()
{
    // Enough device pixels for both the area and the frame: 200 x 100 and 150 x 150 at a ratio of
    // 2 ask for 400 x 300. With the same box and an unchanged file, load() keeps the image it has.
    m_picture.load(m_path, pictureArea().size().expandedTo(frameSize()) * devicePixelRatio());
    return m_picture.image();
}

/// The whole slot, or its largest free part if something lies on its middle.
QRect PictureSlot::placeholderArea() const
{
    const QRect middle = rect().adjusted(width() / 4, height() / 4, -width() / 4, -height() / 4);
    const QRegion free = QRegion(rect()) - m_covered;
    if (!m_covered.intersects(middle) || free.isEmpty())
        return rect();
    // The free rectangle whose shorter side is longest wins, so 60 x 50 beats 200 x 20. The test
    // above has ruled out an empty region, which max() does not allow.
    return std::ranges::max(free, {},
                            [](const QRect &part) { return std::min(part.width(), part.height()); });
}

void PictureSlot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter.fillRect(rect(), emptyColor);

    if (const QImage &image = picture(); !image.isNull()) {
        if (!m_filled)
            painter.fillRect(rect(), image.pixelColor(0, 0)); // the placeholder's own ground
        const QRect area = m_filled ? pictureArea() : placeholderArea();
        // A picture is measured against its frame, which the area may show smaller or larger.
        const QSize frame = m_filled ? frameSize() : area.size();
        const Viewport fitted(image.size(), frame);
        const bool covers = fitted.covers(slotAllowance);
        // A picture that covers its frame is cropped to the frame's shape and fills the area. A
        // smaller one is drawn whole, where the viewport puts it in the frame, and so leaves bare
        // ground.
        const QRectF source = covers ? middlePart(image, frame) : QRectF(image.rect());
        // Qt applies the last step first: scale, then move. With a frame of 400 x 200 shown in an
        // area of 200 x 100 at (10, 0), the frame's point (100, 50) lands at (60, 25).
        const QTransform toArea =
            QTransform::fromTranslate(area.left(), area.top())
                .scale(double(area.width()) / frame.width(), double(area.height()) / frame.height());
        const QRectF target = covers ? QRectF(area) : toArea.mapRect(QRectF(fitted.drawnRect()));
        painter.drawImage(target, image, source);
        if (m_filled) {
            // From the image's pixels to the slot's: if the source starts at x 50, is 400 wide and
            // is drawn 200 wide from 0, the image's x 250 lands at 100.
            const QTransform toSlot =
                QTransform::fromTranslate(target.left(), target.top())
                    .scale(target.width() / source.width(), target.height() / source.height())
                    .translate(-source.left(), -source.top());
            // Where the slot ends at its box's side within the page, what prints reaches that side but for
            // the rounding of the slot's place to whole pixels: no cut.
            QRectF printed = toSlot.mapRect(printedPart(image.size()));
            const QRectF whole(rect());
            // The differences are signed: a left side at 0.6 snaps to 0, one at 3 stays a cut, and
            // one at -20 passes the test too but is kept by std::min().
            constexpr qreal rounding = 1;
            if (printed.left() - whole.left() < rounding)
                printed.setLeft(std::min(printed.left(), whole.left()));
            if (printed.top() - whole.top() < rounding)
                printed.setTop(std::min(printed.top(), whole.top()));
            if (whole.right() - printed.right() < rounding)
                printed.setRight(std::max(printed.right(), whole.right()));
            if (whole.bottom() - printed.bottom() < rounding)
                printed.setBottom(std::max(printed.bottom(), whole.bottom()));
            shadeUnprinted(painter, rect(), printed);
        }
    }

    if (m_isDropTarget || hasFocus())
        drawFrame(painter, rect(), look::highlight, markWidth);
    else
        drawFrame(painter, rect(), outlineColor, 1);
}

void PictureSlot::dragEnterEvent(QDragEnterEvent *event)
{
    event->setAccepted(!draggedPicture(event->mimeData()).isEmpty());
    setDropTarget(event->isAccepted());
}

void PictureSlot::dragLeaveEvent(QDragLeaveEvent *)
{
    setDropTarget(false);
}

void PictureSlot::dropEvent(QDropEvent *event)
{
    setDropTarget(false);
    event->accept();
    // Qt delivers a drop only after the drag was accepted, which dragEnterEvent() does only for a
    // picture, so the source is not empty and cannot pass for a click.
    Q_EMIT editRequested(draggedPicture(event->mimeData()));
}

void PictureSlot::setDropTarget(bool isTarget)
{
    m_isDropTarget = isTarget;
    update();
}

} // namespace tovalin
