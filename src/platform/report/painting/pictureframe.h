#pragma once

#include "platform/report/layout.h"

#include <optional>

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

/// Where a sheet prints a text, where in that box it sets the lines, and how.
struct PrintedText {
    QRectF box;
    Qt::Alignment alignment = Qt::AlignCenter;
    /// The object that prints it, as its layout holds it: a theme gives it its fonts.
    LayoutObject object;
    bool plated = false; ///< it lies on a plate, which takes some of the box

    bool operator==(const PrintedText &) const = default;
};

/// Where a sheet prints a calendar month.
struct PrintedMonth {
    QRectF heading;
    QRectF weekdayBar;
    QRectF days;   ///< the grid of the day cells
    int weeks = 0; ///< the grid's rows

    bool operator==(const PrintedMonth &) const = default;
};

/// Where a sheet prints the parts of a page that a designer shows, in the coordinates of its design.
struct PrintedPage {
    QRectF paper;
    /// Slot N's is element N - 1. A slot of which no picture prints has none.
    QList<std::optional<PictureFrame>> pictures;
    /// The boxes of the page's texts, in the order in which its row holds them. One that never prints has
    /// none.
    QList<std::optional<PrintedText>> texts;
    /// A card's, behind its message.
    std::optional<QRectF> messagePanel;
    /// A calendar month's heading, weekday bar and day grid, on a page that prints one.
    std::optional<PrintedMonth> month;

    bool operator==(const PrintedPage &) const = default;
};

/// The paper of the sheet in the coordinates of its design, which is scaled evenly and centred on it.
QRectF paperOf(const Sheet &sheet);

/// The box as the sheet prints it on `paper`, its paperOf(): those of its sides that touch the design's edge
/// reach the paper's edge.
QRectF reachingEdges(const Sheet &sheet, const QRectF &paper, const QRectF &box);

/// The frame in which the sheet prints a picture object.
PictureFrame pictureFrame(const Sheet &sheet, const LayoutObject &object);

} // namespace tovalin
