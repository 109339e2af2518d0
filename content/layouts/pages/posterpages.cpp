#include "content/layouts/pages/pages.h"

#include "common/layouts/pagelayout.h"
#include "content/layouts/pieces/boxes.h"
#include "content/layouts/pieces/photos.h"
#include "content/layouts/pieces/style.h"

namespace tovalin::content {

namespace {

const QString pictures = "pposter.it_img";
const QString captionText = "pposter.headertext";

bool hasCaptionOnPage(const PageLayout &layout)
{
    return QRect({}, layout.page).contains(layout.captions.first());
}

/// The band below the photos holds one line at the largest size that the font chooser offers. Where the
/// photos run under it, it holds the plate around that line as well.
double captionBandHeight(const PageLayout &layout)
{
    constexpr double largestSize = 72;
    constexpr double pointsPerInch = 72;
    constexpr double lineHeight = 1.3;       // of the size: the faces that themes use take up to 1.25
    constexpr double textShareOfPlate = 0.8; // a plate takes a tenth of a tall box above and below
    const double line = largestSize * lineHeight / pointsPerInch;
    return layout.fullBleed ? line / textShareOfPlate : line;
}

} // namespace

Arrangement arrangePoster(const PageLayout &layout)
{
    const QRectF paper({}, layout.isLandscape() ? QSizeF(17.9, 11.9) : QSizeF(11.9, 17.9));
    if (hasCaptionOnPage(layout)) {
        Arrangement arrangement = arrange(layout, {paper.size(), paper.size(), inset(paper, 0.9)});
        arrangement.captions.first().adjust(0, 0.5, 0, 0);
        return arrangement;
    }

    QRectF safe = paper.adjusted(0.9, 0.9, -0.9, -0.5);
    const QRectF lowestCaption = takeBottom(safe, captionBandHeight(layout), 0.3);
    Arrangement arrangement = arrangePhotos(layout, {paper.size(), paper.size(), safe});
    arrangement.hangCaption(lowestCaption, 0.4);
    QRectF &caption = arrangement.captions.first();
    for (const Photo &photo : std::as_const(arrangement.photos)) {
        if (!photo.isTile && photo.box.intersects(caption))
            caption.setRight(photo.box.left() - 0.4);
    }
    return arrangement;
}

Layout posterPage(const PageLayout &layout)
{
    const Arrangement arrangement = arrangePoster(layout);
    const QRectF caption = arrangement.captions.first();

    Draft draft(arrangement.paper);
    background(draft);
    framedPhotos(draft, pictures, arrangement, {0.1});
    Piece field = hasCaptionOnPage(layout)
                      ? draft.fieldAsOnScreen(captionText, caption, type::posterCaption,
                                              layout.textArea(0).size(), posterPixelsPerPoint)
                      // It prints at the theme's size, close to the photos above it or to the foot of one
                      // that it lies on.
                      : draft.field(captionText, caption, type::posterCaption)
                            .aligned(Qt::AlignHCenter | (layout.fullBleed ? Qt::AlignBottom : Qt::AlignTop));
    field.platedWhen(photoBehind(caption, pictures, arrangement));
    return draft.layout(layout.reportName);
}

} // namespace tovalin::content
