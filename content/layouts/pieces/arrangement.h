#pragma once

#include <QList>
#include <QRectF>

namespace tovalin {
struct PageLayout;
}

namespace tovalin::content {

struct Photo {
    QRectF box;
    /// Counts from 1.
    int slot = 1;
    /// It runs off the paper, or lies edge to edge with photos that do.
    bool isTile = false;
};

/// Where the parts of a page lie on its paper, in inches. A report layout fills these boxes, and a chooser
/// picture sketches them.
struct Arrangement {
    QSizeF paper;
    QList<Photo> photos; ///< from the lowest to the topmost
    QList<QRectF> captions;
    QRectF messagePanel;
    QList<QRectF> months;

    /// Adds a caption `gap` below the photos, but no lower than `lowest`.
    void hangCaption(QRectF lowest, double gap);
};

/// The part of a paper that stands for the page on screen.
struct Stage {
    QSizeF paper;
    /// What a full-bleed layout fills, from the top left corner.
    QSizeF area;
    /// Clear of trim and binding: everything but tiles stays inside.
    QRectF safe;
};

/// Carries a layout from the screen to a paper of other proportions. Photos that are not tiles keep their
/// own proportions. Tiles reach the edges that they touch on screen, and keep theirs as far as that allows.
Arrangement arrange(const PageLayout &layout, const Stage &stage);

/// The same without the captions, for a page that gives them a place of its own.
Arrangement arrangePhotos(PageLayout layout, const Stage &stage);

} // namespace tovalin::content
