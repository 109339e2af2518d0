#include "common/designer/canvas/printedplaces.h"

#include "common/layouts/pagelayout.h"
#include "platform/report/painting/placement.h"

namespace tovalin {

PrintedPlaces::PrintedPlaces(const PageLayout &layout)
    : m_layout(layout)
{
}

PrintedPlaces::PrintedPlaces(const PageLayout &layout, const PrintedPage &printed, bool isWholePaper)
    : m_layout(layout)
    , m_printed(printed)
    , m_isWholePaper(isWholePaper)
{
    const QSizeF page(layout.page);
    const QSizeF paper = printed.paper.size();
    if (paper.isEmpty())
        return;
    if (!isWholePaper) {
        m_scale = page.width() / paper.width();
        m_offset = -printed.paper.topLeft() * m_scale;
        return;
    }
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

TextPlace PrintedPlaces::text(qsizetype index) const
{
    const QRect area = m_layout.textArea(index);
    const std::optional<PrintedText> printed = m_printed.texts.value(index);
    if (!printed || area.isEmpty())
        return {area, area.size()};
    // A print that sets the text as the screen does scales the area evenly into its box, to a layout unit.
    // One whose box has a shape of its own sets the text there at the style's size, so the screen shows it
    // in that box at its own size, as high in it as the print, and shrinks it only where it does not fit.
    const QRectF &box = printed->box;
    const double across = box.width() * m_scale / area.width();
    const double down = box.height() * m_scale / area.height();
    constexpr double evenly = 0.02;
    if (std::abs(across - down) > evenly * std::max(across, down))
        return {onScreen(box), area.size(), 1, printed->alignment & Qt::AlignVertical_Mask, printed, m_scale};
    return {onScreen(box), area.size(), std::min(across, down), {}, printed, m_scale};
}

QRect PrintedPlaces::messagePanel() const
{
    return m_printed.messagePanel ? onScreen(*m_printed.messagePanel) : m_layout.messagePanel;
}

QRect PrintedPlaces::paper() const
{
    const QRect page({}, m_layout.page);
    return m_printed.paper.isEmpty() || !m_isWholePaper ? page : onScreen(m_printed.paper);
}

std::optional<MonthPlaces> PrintedPlaces::month() const
{
    if (!m_printed.month)
        return std::nullopt;
    const PrintedMonth &printed = *m_printed.month;
    return MonthPlaces{onScreen(printed.heading), onScreen(printed.weekdayBar), onScreen(printed.days),
                       printed.weeks};
}

} // namespace tovalin
