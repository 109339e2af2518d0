#include "common/designer/canvas/printedplaces.h"

#include "common/layouts/pagelayout.h"
#include "platform/report/painting/placement.h"

namespace tovalin {

PrintedPlaces::PrintedPlaces(const PageLayout &layout)
    : m_layout(layout)
{
}

PrintedPlaces::PrintedPlaces(const PageLayout &layout, const PrintedPage &printed)
    : m_layout(layout)
    , m_printed(printed)
{
    const QSizeF page(layout.page);
    const QSizeF paper = printed.paper.size();
    if (paper.isEmpty())
        return;
    m_scale = std::min(page.width() / paper.width(), page.height() / paper.height());
    const QRectF shown = aligned(paper * m_scale, QRectF(QPointF(), page), Qt::AlignCenter);
    m_offset = shown.topLeft() - printed.paper.topLeft() * m_scale;
}

QRect PrintedPlaces::onScreen(const QRectF &onPaper) const
{
    const QRectF shown(onPaper.topLeft() * m_scale + m_offset, onPaper.size() * m_scale);
    // Each side rounded for itself, as the dimming rounds the print's edge.
    return QRect(QPoint(qRound(shown.left()), qRound(shown.top())),
                 QPoint(qRound(shown.right()) - 1, qRound(shown.bottom()) - 1));
}

QRect PrintedPlaces::centeredOn(const QRect &shown, const QRectF &onPaper) const
{
    const QPointF middle = onPaper.center() * m_scale + m_offset;
    const QPointF corner = middle - QPointF(shown.width(), shown.height()) / 2;
    return {QPoint(qRound(corner.x()), qRound(corner.y())), shown.size()};
}

PrintedPlaces::Slot PrintedPlaces::slot(qsizetype index) const
{
    const QRect &table = m_layout.slots.at(index);
    const std::optional<PictureFrame> frame = m_printed.pictures.value(index);
    if (!frame)
        return {table, QRect({}, table.size())};

    // The box hides the picture beyond those of its sides that lie on the paper, as in print, where a photo
    // beside it shows there. Beyond the others, the paper cuts it off.
    const QRectF drawn = frame->place(table.size());
    const QRectF &box = frame->box;
    const QRectF &paper = frame->paper;
    constexpr double onEdge = 1;
    QRectF shown = drawn;
    if (box.left() > paper.left() + onEdge)
        shown.setLeft(std::max(drawn.left(), box.left()));
    if (box.top() > paper.top() + onEdge)
        shown.setTop(std::max(drawn.top(), box.top()));
    if (box.right() < paper.right() - onEdge)
        shown.setRight(std::min(drawn.right(), box.right()));
    if (box.bottom() < paper.bottom() - onEdge)
        shown.setBottom(std::min(drawn.bottom(), box.bottom()));

    const QRect geometry = onScreen(shown);
    return {geometry, onScreen(drawn).translated(-geometry.topLeft())};
}

QRect PrintedPlaces::textArea(qsizetype index) const
{
    const std::optional<QRectF> box = m_printed.texts.value(index);
    const QRect area = m_layout.textArea(index);
    return box ? centeredOn(area, *box) : area;
}

QRect PrintedPlaces::messagePanel() const
{
    const QRect &panel = m_layout.messagePanel;
    return m_printed.messagePanel ? centeredOn(panel, *m_printed.messagePanel) : panel;
}

QRect PrintedPlaces::paper() const
{
    return m_printed.paper.isEmpty() ? QRect({}, m_layout.page) : onScreen(m_printed.paper);
}

std::optional<QRect> PrintedPlaces::month() const
{
    return m_printed.month ? std::optional(onScreen(*m_printed.month)) : std::nullopt;
}

} // namespace tovalin
