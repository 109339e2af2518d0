/*
 * Sets up the designer window for posters: it describes the window, its layouts and its commands
 * in a profile for SheetDesigner, and then shows the poster's page. A poster's caption stands
 * either below the sheet or on it, depending on the layout, so showPage() gives the caption box a
 * matching profile before the canvas draws the page.
 */
#include "cardposter/posterdesigner.h"

#include "common/data/placeholders.h"
#include "common/layouts/pagelayout.h"
#include "printing/pages.h"

namespace tovalin {

namespace {

/// The caption below the sheet.
CaptionProfile captionLine()
{
    // The size is fixed in screen pixels here, while captionBlock() gives a scale from points to
    // pixels instead.
    return {.placeholder = placeholder::caption,
            .style = &Theme::posterText,
            .pixelSize = 17,
            .typedFromTheLeft = true,
            .restoresPlaceholderLate = true};
}

/// The caption that has a part of the sheet to itself.
CaptionProfile captionBlock()
{
    return {.placeholder = placeholder::caption,
            .style = &Theme::posterText,
            .pixelsPerPoint = posterPixelsPerPoint,
            .multiLine = true,
            .alignment = Qt::AlignCenter};
}

LayoutPageProfile layouts()
{
    LayoutPageProfile::Group landscape{"  Landscape Poster Layouts  "};
    LayoutPageProfile::Group portrait{"  Portrait Poster Layouts  "};
    // The groups keep pointers to the layouts, not copies, so the collection behind
    // posterLayouts() must outlive the profile.
    for (const PageLayout &layout : posterLayouts().all())
        (layout.isLandscape() ? landscape : portrait).layouts << &layout;
    return {.groups = {landscape, portrait}, .hiddenWhileEditing = false, .pictureSize = {98, 68}};
}

SheetProfile posterProfile()
{
    return {.designer = {.product = ProductId::Poster,
                         .objectName = "poster",
                         .title = "Create Photo Posters",
                         .layouts = layouts(),
                         .themes = {.heading = {}, .addCaption = "Add"},
                         .pictures = {.panel = {.zoom = {.fineZoomInActsOnPress = true}}},
                         .printedPage = printedPage},
            .canvas = {posterLayouts(), {captionLine()}},
            .orderKind = OrderKind::Poster,
            .previewTip = "Preview Poster",
            .orderTip = "Order Poster"};
}

} // namespace

PosterDesigner::PosterDesigner(Installation &installation, const QString &project, QWidget *parent)
    : SheetDesigner(installation, project, posterProfile(), parent)
{
    // This waits for the constructor's body, because a virtual call made while the base class is
    // still being built would not reach this class's showPage().
    turnTo(session().number());
}

void PosterDesigner::showPage()
{
    const Page page = session().page();
    // With an unknown layout code the caption box keeps the profile it had, and the page is still
    // shown.
    if (const PageLayout *layout = posterLayouts().find(page.layout)) {
        // The sheet is taken as a rectangle with its corner at the origin. A caption that reaches
        // past its edge counts as off the sheet and gets the single line. first() needs a layout
        // with at least one caption.
        const bool isOnSheet = QRect({}, layout->page).contains(layout->captions.first());
        canvas().captionBox(Page::caption).setProfile(isOnSheet ? captionBlock() : captionLine());
    }
    canvas().showPage(page, shownTheme());
}

} // namespace tovalin
