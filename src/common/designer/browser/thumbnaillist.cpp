/*
 * Lists pictures as thumbnails in evenly spread columns and lets the user drag one out. The
 * delegate asks thumbnail() for a picture reduced to its cell, which comes from the m_drawn cache
 * or is made from m_thumbnails; both go by row number, so they change together with the items. A
 * press on an item sets m_pressedAt, a long enough move creates m_drag, and the release drops it.
 * A new press, Escape or hiding the list abandons it through endDrag().
 */
#include "common/designer/browser/thumbnaillist.h"

#include "common/designer/browser/picturedrag.h"
#include "platform/desktop/look.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace tovalin {

namespace {

constexpr int gap = 6;
/// Several screens full of the largest thumbnails, even at twice the pixels to a point.
constexpr int drawnKilobytes = 24 * 1024;
constexpr QSize ghostSize(96, 96);
constexpr QColor selectionColor(255, 255, 128);

/// Draws the thumbnail alone in the middle of its cell, which is lit while it is selected.
class ThumbnailDelegate : public QStyledItemDelegate
{
public:
    explicit ThumbnailDelegate(ThumbnailList *list)
        : QStyledItemDelegate(list)
        , m_list(list)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return m_list->gridSize();
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Usually the icon size, but less where spreadColumns() made the cell narrower: a cell of
        // 100 leaves 94.
        const QSize room = m_list->iconSize().boundedTo(option.rect.size() - QSize(gap, gap));
        const QPixmap thumbnail = m_list->thumbnail(index.row(), room);
        // Only the proportions of the pixmap count here, since its size is in device pixels. A
        // blank pixmap, 0 by 0, scales to the whole room, so a picture that cannot be read shows
        // as a plain box.
        const QSize size = thumbnail.size().scaled(room, Qt::KeepAspectRatio);
        const QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, option.rect);

        if (option.state.testFlag(QStyle::State_Selected))
            painter->fillRect(option.rect, selectionColor);
        // One pixel larger on each side than the picture, which is drawn over it and leaves a thin
        // frame.
        painter->fillRect(place.marginsAdded(QMargins() + 1), look::line);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(place, thumbnail);
    }

private:
    const ThumbnailList *m_list;
};

} // namespace

ThumbnailList::ThumbnailList(QWidget *parent)
    : QListWidget(parent)
    , m_drawn(drawnKilobytes)
{
    setObjectName("thumbnails");
    setAccessibleName("Pictures");
    setItemDelegate(new ThumbnailDelegate(this));
    setViewMode(IconMode);
    setMovement(Static);
    setResizeMode(Adjust);
    setSelectionRectVisible(false);
    setVerticalScrollMode(ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

ThumbnailList::~ThumbnailList() = default;

void ThumbnailList::setThumbnails(Thumbnails thumbnails)
{
    clear();
    // The cache is keyed by row, so what is left from the previous list would show up as the new
    // list's pictures.
    m_drawn.clear();
    m_thumbnails = std::move(thumbnails);
    for (qsizetype index = 0; index < m_thumbnails.count(); ++index)
        addItem(m_thumbnails.path(index));
}

QPixmap ThumbnailList::thumbnail(int row, QSize room) const
{
    if (row < 0 || row >= m_thumbnails.count())
        return {};
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(room) * ratio).toSize();
    if (const QPixmap *drawn = m_drawn.object({row, pixels}))
        return *drawn;

    QImage picture = m_thumbnails.picture(row);
    if (picture.isNull())
        return {};
    // Reduced once, and never enlarged, as a QIcon would give it, rather than on every paint.
    if (picture.width() > pixels.width() || picture.height() > pixels.height())
        picture = picture.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Rounded down and then raised by one, so that even a tiny picture costs something: 115 by 115
    // pixels of 4 bytes are 52900 bytes and count as 52.
    const int kilobytes = int(picture.sizeInBytes() / 1024) + 1;
    QPixmap reduced = QPixmap::fromImage(std::move(picture));
    reduced.setDevicePixelRatio(ratio);
    // The cache owns the copy it is given and may delete it at once or later to make room, so the
    // caller gets a pixmap of its own.
    m_drawn.insert({row, pixels}, new QPixmap(reduced), kilobytes);
    return reduced;
}

void ThumbnailList::setSide(int pixels)
{
    setIconSize({pixels, pixels});
    spreadColumns();
}

void ThumbnailList::spreadColumns()
{
    const int cell = iconSize().width() + gap;
    const int room = viewport()->width() - 1; // a row that is exactly full wraps
    // Two slightly reduced thumbnails to a row show far more than one between wide margins.
    const int leastColumns = room >= cell * 3 / 2 ? 2 : 1;
    // With a side of 115 a cell is 121. A room of 299 holds two columns, each 149 wide; a room of
    // 200 would hold one, but is over 181 and so gets two of 100, with smaller thumbnails. A room
    // of 150 keeps one column.
    const int width = room / std::max(leastColumns, room / cell);
    setGridSize({width, std::min(width, cell)});
}

void ThumbnailList::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    spreadColumns();
}

void ThumbnailList::hideEvent(QHideEvent *event)
{
    endDrag();
    QListWidget::hideEvent(event);
}

void ThumbnailList::mousePressEvent(QMouseEvent *event)
{
    endDrag();
    if (event->button() == Qt::LeftButton && itemAt(event->pos()))
        m_pressedAt = event->pos();
    // The base class makes the pressed item the current one, which mouseMoveEvent() takes as the
    // picture to drag.
    QListWidget::mousePressEvent(event);
}

void ThumbnailList::mouseMoveEvent(QMouseEvent *event)
{
    // The base class never sees the moves, so dragging across other thumbnails does not select
    // them.
    if (!m_pressedAt || !currentItem())
        return;

    if (!m_drag && (event->pos() - *m_pressedAt).manhattanLength() >= QApplication::startDragDistance()) {
        m_drag = std::make_unique<PictureDrag>(window(), currentItem()->text(),
                                               thumbnail(currentRow(), ghostSize));
        viewport()->setCursor(Qt::ClosedHandCursor);
    }
    if (m_drag)
        m_drag->moveTo(viewport()->mapToGlobal(event->pos()));
}

void ThumbnailList::mouseReleaseEvent(QMouseEvent *event)
{
    // Taken out before endDrag(), which would destroy it and so abandon the drag. It also stays
    // alive through drop() if the drop hides this list, as hideEvent() then finds m_drag empty.
    const auto drag = std::move(m_drag);
    endDrag();
    QListWidget::mouseReleaseEvent(event);
    if (drag) {
        drag->moveTo(viewport()->mapToGlobal(event->pos()));
        drag->drop();
    }
}

void ThumbnailList::keyPressEvent(QKeyEvent *event)
{
    if (m_drag && event->key() == Qt::Key_Escape)
        endDrag();
    else
        QListWidget::keyPressEvent(event);
}

void ThumbnailList::endDrag()
{
    m_pressedAt.reset();
    m_drag.reset();
    viewport()->unsetCursor();
}

} // namespace tovalin
