/*
 * Works in the design's coordinates throughout. paperOf() scales the sheet's shape until it covers
 * the design, so the paper can reach past the design on one axis, and reachingEdges() stretches a
 * box that touches the design's edge by the same overhang. pictureFrame() joins the two with the
 * object's fit and alignment, and the frame then places a picture and finds its visible part.
 */
#include "platform/report/painting/pictureframe.h"

#include "platform/report/painting/placement.h"
#include "platform/report/sheet.h"

#include <QTransform>

namespace tovalin {

namespace {

/// A side this close to the design's edge touches it.
constexpr double edgeTolerance = 5;

} // namespace

QRectF PictureFrame::place(QSizeF size) const
{
    const auto mode = fit == PictureFit::Cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
    return aligned(size.scaled(box.size(), mode), box, alignment);
}

QRectF PictureFrame::printedPart(QSizeF size) const
{
    const QRectF drawn = place(size);
    const QRectF printed = drawn & box & paper;
    if (printed.isEmpty() || drawn.isEmpty())
        return {};
    // translate() acts on a point before the scale already set. A 400 by 200 picture covering a
    // 100 by 100 box is drawn 200 wide from x = -50, so box columns 0 to 100 become picture
    // columns 100 to 300.
    const QTransform toPicture =
        QTransform::fromScale(size.width() / drawn.width(), size.height() / drawn.height())
            .translate(-drawn.left(), -drawn.top());
    return toPicture.mapRect(printed);
}

QRectF paperOf(const Sheet &sheet)
{
    const QRectF design(QPointF(), sheet.layout.size);
    return aligned(sheet.size().scaled(design.size(), Qt::KeepAspectRatioByExpanding), design,
                   Qt::AlignCenter);
}

QRectF reachingEdges(const Sheet &sheet, const QRectF &paper, const QRectF &box)
{
    // The margin is the paper's overhang, equal on both ends because the paper is centred. With a
    // design 1000 wide and paper from -20, a side at 3 moves to -20 and one at 997 to 1020; a side
    // already outside, at -8, moves on to -28.
    const auto moved = [](double side, double designEnd, double margin) {
        if (side <= edgeTolerance)
            return std::min(side, 0.0) - margin;
        if (side >= designEnd - edgeTolerance)
            return std::max(side, designEnd) + margin;
        return side;
    };
    const auto movedCorner = [&](QPointF corner) {
        return QPointF(moved(corner.x(), sheet.layout.size.width(), -paper.left()),
                       moved(corner.y(), sheet.layout.size.height(), -paper.top()));
    };
    return {movedCorner(box.topLeft()), movedCorner(box.bottomRight())};
}

PictureFrame pictureFrame(const Sheet &sheet, const LayoutObject &object)
{
    const QRectF paper = paperOf(sheet);
    return {reachingEdges(sheet, paper, object.box), paper, object.fit, object.alignment};
}

} // namespace tovalin
