#include "content/layouts/pages/pages.h"

#include "common/layouts/pagelayout.h"
#include "content/layouts/pieces/boxes.h"
#include "content/layouts/pieces/photos.h"
#include "content/layouts/pieces/style.h"

namespace tovalin::content {

namespace {

const QString pictures = "pposter.it_img";
const QString captionText = "pposter.headertext";
constexpr double captionHeight = 0.85;

bool hasCaptionOnPage(const PageLayout &layout)
{
    return QRect({}, layout.page).contains(layout.captions.first());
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
    const QRectF lowestCaption = takeBottom(safe, captionHeight, 0.3);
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
                      : draft.field(captionText, caption, type::posterCaption.times(1.6));
    field.platedWhen(photoBehind(caption, pictures, arrangement));
    return draft.layout(layout.reportName);
}

} // namespace tovalin::content
