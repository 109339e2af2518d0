/*
 * Makes the landscape pages of a book: photos with captions, an empty back, and a page filled by
 * the theme's picture. For the photo page, one function computes the boxes and the other draws
 * into them, matching captions by index throughout.
 */
#include "content/layouts/pages/pages.h"

#include "common/layouts/pagelayout.h"
#include "content/layouts/pieces/photos.h"
#include "content/layouts/pieces/style.h"

namespace tovalin::content {

namespace {

const QString pictures = "cbook.it_img";
constexpr QRectF paper{0, 0, 11, 8.5};

} // namespace

Arrangement arrangeBookPage(const PageLayout &layout)
{
    // Works on a copy, so that each text area is computed from the original captions and not from
    // ones already replaced.
    PageLayout onPaper = layout;
    for (qsizetype i = 0; i < layout.captions.size(); ++i)
        onPaper.captions[i] = layout.textArea(i);
    // A page may be bound at either side.
    return arrange(onPaper, {paper.size(), paper.size(), paper.adjusted(0.6, 0.7, -0.6, -0.4)});
}

Layout bookPage(const PageLayout &layout)
{
    const Arrangement arrangement = arrangeBookPage(layout);

    Draft draft(paper.size());
    background(draft);
    framedPhotos(draft, pictures, arrangement, {0.05});
    // Index i links the caption on screen, its box on paper and the field, which counts from 1:
    // index 0 is "cbook.caption1".
    for (qsizetype i = 0; i < layout.captions.size(); ++i) {
        const QRectF &box = arrangement.captions[i];
        // The size on screen goes along with the box on paper. A caption with a photo above it
        // starts at the top of its box, and others are centred.
        draft
            .fieldAsOnScreen(QString("cbook.caption%1").arg(i + 1), box, type::caption,
                             layout.textArea(i).size(), screenPixelsPerPoint)
            .aligned(layout.slotAbove(layout.captions[i]) ? Qt::AlignTop : Qt::AlignCenter)
            .platedWhen(photoBehind(box, pictures, arrangement));
    }
    return draft.layout(layout.reportName);
}

Layout blankBackPage()
{
    // Nothing is drawn, but the page still has the size of the others.
    return Draft(paper.size()).layout("BlankBackCover");
}

Layout themePicturePage()
{
    Draft draft(paper.size());
    draft.picture("csettings.imagem", paper);
    return draft.layout("themejpg");
}

} // namespace tovalin::content
