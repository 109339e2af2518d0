#include "content/layouts/pages/pages.h"

#include "common/layouts/pagelayout.h"
#include "content/layouts/pieces/boxes.h"
#include "content/layouts/pieces/photos.h"
#include "content/layouts/pieces/style.h"

namespace tovalin::content {

namespace {

const QString pictures = "cbook.it_img";
constexpr QRectF paper{0, 0, 11, 8.5};

/// Ends a caption's box above the next photo, and soon after the foot of the page, where on screen it runs
/// on.
QRect trimmed(QRect caption, const PageLayout &layout)
{
    constexpr int gap = 5;
    constexpr int twoLines = 20;
    if (caption.bottom() > layout.page.height())
        caption.setHeight(twoLines);
    for (const QRect &slot : layout.slots) {
        if (slot.top() > caption.top() && slot.adjusted(0, -gap, 0, 0).intersects(caption))
            caption.setBottom(slot.top() - gap);
    }
    return caption;
}

/// A caption hangs from the photo above it; beside a photo or on one, it is centred.
bool hangsFromPhoto(const QRect &caption, const PageLayout &layout)
{
    constexpr int reach = 25;
    return std::ranges::any_of(layout.slots, [&](const QRect &slot) {
        return slot.bottom() <= caption.top() && slot.contains(caption.center().x(), caption.top() - reach);
    });
}

} // namespace

Arrangement arrangeBookPage(const PageLayout &layout)
{
    PageLayout tidied = layout;
    for (QRect &caption : tidied.captions)
        caption = trimmed(caption, layout);
    // A page may be bound at either side.
    return arrange(tidied, {paper.size(), paper.size(), inset(paper, layout.fullBleed ? 0.45 : 0.65, 0.5)});
}

Layout bookPage(const PageLayout &layout)
{
    const Arrangement arrangement = arrangeBookPage(layout);

    Draft draft(paper.size());
    background(draft);
    framedPhotos(draft, pictures, arrangement, {0.05});
    for (qsizetype i = 0; i < layout.captions.size(); ++i) {
        const QRectF box = inset(arrangement.captions[i], 0.05, 0.02);
        draft
            .field(QString("cbook.caption%1").arg(i + 1), box,
                   type::caption.times(layout.captions.size() > 4 ? 1.05 : 1.3))
            .aligned(hangsFromPhoto(layout.captions[i], layout) ? Qt::AlignTop : Qt::AlignCenter)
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
