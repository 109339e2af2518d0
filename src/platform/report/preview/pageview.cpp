/*
 * Shows one sheet on a stage with a shadow, scrolls it by bars or by dragging, and keeps the
 * viewed spot in place when the sheet's size changes. showSheet() stores the picture and its size,
 * and sheetRect() derives the sheet's place from that size, the viewport and the scroll bars. The
 * bars hold the scroll position, so updateScrollBars() has to follow any change of the sheet or
 * the viewport.
 */
#include "platform/report/preview/pageview.h"

#include "platform/desktop/look.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace tovalin {

namespace {

constexpr QMargins margins(24, 24, 24, 24);
constexpr int scrollStep = 32;

// Ten faint layers lie on top of each other, each a pixel wider than the last. Near the sheet they
// all overlap and the shadow is darkest; at the rim just one is left.
void paintShadow(QPainter &painter, const QRect &sheet)
{
    constexpr int spread = 10;
    constexpr int drop = 3;
    constexpr QColor layer(0, 0, 0, 5);

    painter.setPen(Qt::NoPen);
    painter.setBrush(layer);
    for (int i = 1; i <= spread; ++i)
        painter.drawRoundedRect(sheet.adjusted(-i, drop - i, i, drop + i), i, i);
}

} // namespace

PageView::PageView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFrameShape(NoFrame);
    horizontalScrollBar()->setSingleStep(scrollStep);
    verticalScrollBar()->setSingleStep(scrollStep);
}

// Measures the whole widget and not the viewport, so a scroll bar that comes or goes does not
// change the answer. It is at least 1 by 1, even in a tiny window.
QSize PageView::room() const
{
    return size().shrunkBy(margins).expandedTo({1, 1});
}

void PageView::showSheet(const QImage &image, QSize size)
{
    const QPoint middle = viewport()->rect().center();
    // The sheet's point in the middle of the view, carried over to the new size: from 400 to 800
    // wide, x = 100 becomes 200. It needs the old size, so it comes before the members change.
    const QPoint onSheet = (middle - sheetRect().topLeft()) * (double(size.width()) / m_sheetSize.width());
    m_image = image;
    m_sheetSize = size;
    // The ranges come first, since a scroll bar clamps its value to the range it has.
    updateScrollBars();
    scrollTo(onSheet + QPoint(margins.left(), margins.top()) - middle);
    viewport()->update();
}

bool PageView::event(QEvent *event)
{
    // resizeEvent() is about the viewport, which also changes when a scroll bar comes or goes.
    if (event->type() == QEvent::Resize)
        Q_EMIT roomChanged();
    return QAbstractScrollArea::event(event);
}

void PageView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.fillRect(viewport()->rect(), look::stage);
    paintShadow(painter, sheetRect());
    painter.drawImage(sheetRect(), m_image);
}

void PageView::resizeEvent(QResizeEvent *)
{
    updateScrollBars();
}

void PageView::mousePressEvent(QMouseEvent *event)
{
    // The gripped point in scrolled coordinates. Scrolled to 50 and pressed at 100, the grip is
    // 150; moving the mouse to 80 then scrolls to 70, and the sheet follows the pointer.
    m_grip = scrollPosition() + event->pos();
}

void PageView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        scrollTo(m_grip - event->pos());
}

QPoint PageView::scrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void PageView::scrollTo(QPoint position)
{
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

QRect PageView::sheetRect() const
{
    // A sheet 600 wide in a viewport of 1000 gets a border of 200 and is centred. One of 1200 no
    // longer fits and keeps the margin of 24.
    const QSize border = (m_sheetSize.grownBy(margins).expandedTo(viewport()->size()) - m_sheetSize) / 2;
    return {QPoint(border.width(), border.height()) - scrollPosition(), m_sheetSize};
}

void PageView::updateScrollBars()
{
    const QSize needed = m_sheetSize.grownBy(margins);
    // Compared with the whole widget, since bars that are still visible make the viewport smaller
    // and would otherwise keep themselves needed.
    const bool showsWhole = needed.boundedTo(size()) == needed;
    const QSize hidden = showsWhole ? QSize(0, 0) : needed - viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(hidden.width(), 0));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(hidden.height(), 0));
    verticalScrollBar()->setPageStep(viewport()->height());
    viewport()->setCursor(showsWhole ? Qt::ArrowCursor : Qt::OpenHandCursor);
}

} // namespace tovalin
