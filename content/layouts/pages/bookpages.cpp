#include "content/layouts/pages/pages.h"

#include "common/layouts/pagelayout.h"
#include "content/layouts/pieces/boxes.h"
#include "content/layouts/pieces/photos.h"
#include "content/layouts/pieces/style.h"

namespace tovalin::content {

namespace {

const QString pictures = "cbook.it_img";
constexpr QRectF paper{0, 0, 11, 8.5};

/// On screen a caption's box may touch the photos above and below it, and run on past the foot of the page.
QRect tidied(QRect caption, const PageLayout &layout)
{
    constexpr int gap = 5;
    constexpr int twoLines = 20;
    if (caption.bottom() > layout.page.height())
        caption.setHeight(twoLines);
    if (const QRect *slot = layout.slotAbove(caption))
        caption.moveTop(std::max(caption.top(), slot->bottom() + 1 + gap));
    for (const QRect &slot : layout.slots) {
        if (slot.top() > caption.top() && slot.adjusted(0, -gap, 0, 0).intersects(caption))
            caption.setBottom(slot.top() - gap);
    }
    return caption;
}

/// The fewer captions share a page, the larger they are.
double textScale(const PageLayout &layout)
{
    return layout.captions.size() == 1 ? 1.7 : layout.captions.size() <= 4 ? 1.35 : 1.1;
}

} // namespace

Arrangement arrangeBookPage(const PageLayout &layout)
{
    PageLayout onPaper = layout;
    for (QRect &caption : onPaper.captions)
        caption = tidied(caption, layout);
    // A page may be bound at either side.
    return arrange(onPaper, {paper.size(), paper.size(), paper.adjusted(0.6, 0.7, -0.6, -0.4)});
}

Layout bookPage(const PageLayout &layout)
{
    const Arrangement arrangement = arrangeBookPage(layout);

    Draft draft(paper.size());
    background(draft);
    framedPhotos(draft, pictures, arrangement, {0.05});
    for (qsizetype i = 0; i < layout.captions.size(); ++i) {
        const QRectF box = inset(arrangement.captions[i], 0.05, 0.02);
        draft.field(QString("cbook.caption%1").arg(i + 1), box, type::caption.times(textScale(layout)))
            .aligned(layout.slotAbove(layout.captions[i]) ? Qt::AlignTop : Qt::AlignCenter)
            .platedWhen(photoBehind(box, pictures, arrangement));
    }
    return draft.layout(layout.reportName);
}

Layout blankBackPage()
{
    return Draft(paper.size()).layout("BlankBackCover");
}

Layout themePicturePage()
{
    Draft draft(paper.size());
    draft.picture("csettings.imagem", paper);
    return draft.layout("themejpg");
}

} // namespace tovalin::content
