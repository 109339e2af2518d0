#include "content/layouts/pages/pages.h"

#include "common/layouts/pagelayout.h"
#include "content/layouts/pieces/boxes.h"
#include "content/layouts/pieces/photos.h"
#include "content/layouts/pieces/style.h"

namespace tovalin::content {

namespace {

constexpr QRectF paper{{}, wallPaper};
/// The foot of the page is kept for the caption and, below it, the binding; the head for the corner texts,
/// whose labels would otherwise sit on the frame of a photo that reaches the top.
constexpr Stage stage{wallPaper, wallPaper, paper.adjusted(0.6, 0.8, -0.6, -1.1)};
constexpr QRectF lowestCaption{2.05, 7.98, wallPaper.width() - 2 * 2.05, 0.38};

void cornerTexts(Draft &draft)
{
    const QRectF area(0.4, 0.4, wallPaper.width() - 0.8, lowestCaption.bottom() - 0.4);
    constexpr QSizeF size{1.6, 0.3};
    const std::pair<QString, Qt::Alignment> corners[] = {
        {"ul", Qt::AlignLeft | Qt::AlignTop},
        {"ur", Qt::AlignRight | Qt::AlignTop},
        {"ll", Qt::AlignLeft | Qt::AlignBottom},
        {"lr", Qt::AlignRight | Qt::AlignBottom},
    };
    for (const auto &[name, corner] : corners) {
        const QPointF origin(corner & Qt::AlignLeft ? area.left() : area.right() - size.width(),
                             corner & Qt::AlignTop ? area.top() : area.bottom() - size.height());
        // Their colour is the page's own, whatever the theme puts behind them.
        draft.field("cwallimages.wl_" + name + "txt", {origin, size}, type::body)
            .aligned(corner)
            .platedWhen(always);
    }
}

} // namespace

Arrangement arrangeWallPage(const PageLayout &layout)
{
    Arrangement arrangement = arrangePhotos(layout, stage);
    arrangement.hangCaption(lowestCaption, 0.22);
    return arrangement;
}

Layout wallPage(const PageLayout &layout)
{
    const Arrangement arrangement = arrangeWallPage(layout);
    Draft draft(wallPaper);
    captionedPhotos(draft, "cwallimages.wl_img", "cwallimages.wl_caption", arrangement);
    cornerTexts(draft);
    bindingHoles(draft, Qt::BottomEdge, "punchdots");
    bindingHoles(draft, Qt::TopEdge, "coverdots");
    return draft.layout(layout.reportName);
}

} // namespace tovalin::content
