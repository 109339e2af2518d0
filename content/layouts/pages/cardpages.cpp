/*
 * Lays out greeting cards with photos, a title and a message panel. The layout from the screen is
 * tidied first, then arranged on paper, and the drawing function works from those boxes. In the
 * arrangement, caption 0 is the title and caption 1 the message, and the drawing relies on that
 * order.
 */
#include "content/layouts/pages/pages.h"

#include "common/layouts/pagelayout.h"
#include "content/layouts/pieces/boxes.h"
#include "content/layouts/pieces/photos.h"
#include "content/layouts/pieces/style.h"

namespace tovalin::content {

namespace {

const QString pictures = "ccard.it_img";
const QString message = "ccard.messagetex";

/// On screen the title's box runs on beneath the message, whose panel may touch the photos beside it.
PageLayout tidied(PageLayout layout)
{
    constexpr int gap = 10;
    QRect &panel = layout.messagePanel;
    // Pulls the panel back from each photo closer than the gap, on the side where the photo lies.
    // A photo whose last column is 199 moves a panel starting at 200 to 209. Full-bleed cards keep
    // their panel as it is.
    for (const QRect &slot : std::as_const(layout.slots)) {
        if (layout.fullBleed || !slot.adjusted(-gap, 0, gap, 0).intersects(panel))
            continue;
        if (slot.left() < panel.left())
            panel.setLeft(slot.right() + gap);
        else
            panel.setRight(slot.left() - gap);
    }
    // Comes after the panel has moved, and leaves the title as the only caption.
    layout.captions = {layout.textArea(0)};
    return layout;
}

} // namespace

Arrangement arrangeCard(const PageLayout &layout)
{
    const QRectF paper({}, layout.isLandscape() ? QSizeF(7.05, 5.05) : QSizeF(5.05, 7.05));
    Arrangement arrangement =
        arrange(tidied(layout), {paper.size(), paper.size(), inset(paper, layout.fullBleed ? 0.2 : 0.32)});
    const QRectF &panel = arrangement.messagePanel;
    // The margin above and below shrinks with the panel: a height of 1 gets 0.06, and anything
    // from 2 up gets the full 0.12.
    arrangement.captions.append(inset(panel, 0.12, std::min(0.12, panel.height() * 0.06)));
    return arrangement;
}

Layout cardPage(const PageLayout &layout)
{
    const Arrangement arrangement = arrangeCard(layout);
    const QRectF &title = arrangement.captions[0];
    const QRectF &panel = arrangement.messagePanel;
    const QString onPhoto = photoBehind(panel, pictures, arrangement);

    Draft draft(arrangement.paper);
    background(draft);
    framedPhotos(draft, pictures, arrangement, {0.04});
    // The panel prints wherever the theme shows it, with a message or without one to be written by hand.
    const QString &panelShows = option::messagePanel;
    draft.rectangle(panel, Fill::Own).marked("MESSAGEBOX").outlined(Qt::black).rounded(0.1).when(panelShows);
    draft
        .fieldAsOnScreen("ccard.headertext", title, type::cardTitle, layout.textArea(0).size(),
                         screenPixelsPerPoint, layout.textReach(0))
        .platedWhen(photoBehind(title, pictures, arrangement))
        .platedBelowWhen(panelShows);
    // The message gets its own plate only over a photo and while the panel is hidden. With no
    // photo behind it the condition must stay empty, or it would begin with "and".
    draft
        .fieldAsOnScreen(message, arrangement.captions[1], type::cardMessage, layout.textArea(1).size(),
                         screenPixelsPerPoint, 0, layout.textClearance(1))
        .platedWhen(onPhoto.isEmpty() ? onPhoto : onPhoto + " and not " + option::messagePanel);
    return draft.layout(layout.reportName);
}

} // namespace tovalin::content
