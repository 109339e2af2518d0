#include "common/designer/canvas/printedge.h"

#include <QPainter>
#include <QPainterPath>

namespace tovalin {

namespace {

/// Dark enough to tell from any photo, light enough to frame it by.
constexpr QColor dimmed(0, 0, 0, 120);
/// Less than this of a pixel off the edge is no cut that anybody could see.
constexpr qreal leastCut = 0.5;

/// Dims the area but for `kept`, and draws the line around `kept`.
void dimAround(QPainter &painter, const QRectF &area, const QRectF &kept)
{
    // In whole pixels, each side rounded for itself, so that a band and the picture beside it never share
    // one.
    const QRect edge(QPoint(qRound(kept.left()), qRound(kept.top())),
                     QPoint(qRound(kept.right()) - 1, qRound(kept.bottom()) - 1));
    QPainterPath bands;
    bands.addRect(area);
    bands.addRect(edge);
    painter.fillPath(bands, dimmed);

    // The line lies on the bands, just outside what prints: white, with dashes that show on white too. An
    // aliased outline of a rectangle takes the pixels of its right and bottom sides, one more each way.
    const QRect line = edge.adjusted(-1, -1, 0, 0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 0));
    painter.drawRect(line);
    painter.setPen(QPen(QColor(40, 40, 40), 0, Qt::DashLine));
    painter.drawRect(line);
}

} // namespace

void shadeUnprinted(QPainter &painter, const QRectF &area, const QRectF &printed)
{
    const QRectF kept = printed & area;
    const QMarginsF cut(kept.left() - area.left(), kept.top() - area.top(), area.right() - kept.right(),
                        area.bottom() - kept.bottom());
    if (std::max({cut.left(), cut.top(), cut.right(), cut.bottom()}) < leastCut)
        return;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (kept.isEmpty())
        painter.fillRect(area, dimmed);
    else
        dimAround(painter, area, kept);
    painter.restore();
}

} // namespace tovalin
