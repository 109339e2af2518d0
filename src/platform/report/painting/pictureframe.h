#pragma once

#include "platform/report/layout.h"

namespace tovalin {

struct Sheet;

/// How a picture fills its box on paper. The painter draws by it, and the designer shades by it the part of a
/// slot that does not print, so that what the screen shows as printing is what prints.
struct PictureFrame {
    QRectF box;   ///< what the picture fills, in the design's coordinates
    QRectF paper; ///< the paper in the same coordinates, which cuts off whatever lies beyond it
    PictureFit fit = PictureFit::Cover;
    Qt::Alignment alignment = Qt::AlignCenter;

    /// Where a picture of `size` is drawn. The box clips it.
    QRectF place(QSizeF size) const;

    /// The part of a picture of `size` that prints, in the picture's own coordinates. Empty if none does.
    QRectF printedPart(QSizeF size) const;

    bool operator==(const PictureFrame &) const = default;
};

/// The paper of the sheet in the coordinates of its design, which is scaled evenly and centred on it.
QRectF paperOf(const Sheet &sheet);

/// The box as the sheet prints it on `paper`, its paperOf(): those of its sides that touch the design's edge
/// reach the paper's edge.
QRectF reachingEdges(const Sheet &sheet, const QRectF &paper, const QRectF &box);

/// The frame in which the sheet prints a picture object.
PictureFrame pictureFrame(const Sheet &sheet, const LayoutObject &object);

} // namespace tovalin
