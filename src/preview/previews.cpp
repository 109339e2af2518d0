/*
 * Decides what a Preview button opens for each product. The three calendars get a PreviewWindow
 * whose buttons depend on the page number, while cards, books and posters go straight to
 * previewPage. The helpers block in exec until their window closes, so the PreviewedPage on
 * openPreview's stack outlives the lambdas that refer to it. A page is planned when its button is
 * pressed, not when the window opens.
 */
#include "preview/previews.h"

#include "common/data/installation.h"
#include "common/layouts/datepagelayout.h"
#include "common/layouts/pagelayout.h"
#include "preview/previewpage.h"
#include "preview/previewwindow.h"

namespace tovalin {

namespace {

void openBackCoverPreview(QWidget *parent, const PreviewedPage &page)
{
    // Works with the ticks of the back cover list instead of the constructor's default, the print
    // projects.
    PreviewWindow window(page, "printannual2", "Preview Back Cover", parent, CheckList::BackCoverProjects);
    window.addChoice({.objectName = "previewBackCover", .caption = "Preview", .tip = "Preview Back Cover"},
                     [&] {
                         // The ticks must be back in the store before previewPage makes the plan,
                         // which reads them from there.
                         window.writeBackTicks();
                         // The row is read afresh on each click. A page without a back cover shows
                         // nothing, and the window stays open.
                         if (page.row().backCover() != BackCover::None)
                             previewPage(&window, page, Side::Picture);
                     });
    window.exec();
}

void openWallPreview(QWidget *parent, const PreviewedPage &page)
{
    const Page row = page.row();
    const PageLayout *layout = wallLayouts().find(row.layout);
    // A layout code that the table lacks gives null, and the first layout's picture stands in, so
    // the window still opens. The table must not be empty.
    const QString layoutPicture = wallPreviewPicture(layout ? *layout : wallLayouts().all().first());

    PreviewWindow window(page, "printwallcalendar", "Preview Calendar", parent);
    if (page.number == Page::frontCoverNumber) {
        window.addSide({.objectName = "previewCover", .caption = " Preview Cover", .picture = layoutPicture});
    } else if (page.number == Page::backCoverNumber) {
        window.addChoice({.objectName = "previewBackCover",
                          .caption = " Preview Back Cover",
                          .picture = "images\\backcover.gif"},
                         [&] {
                             // The nested window runs to its end first; accept then closes this
                             // one too, which takes the user back to the designer.
                             openBackCoverPreview(&window, page);
                             window.accept();
                         });
    } else {
        // Null for an unknown code. The picture is then an empty string, and addChoice adds the
        // button without a frame.
        const DatePageLayout *dates = findDatePageLayout(row.datePageLayout);
        window.addSide({.objectName = "previewPhotoPage",
                        .caption = "Preview",
                        .tip = "Preview Photo Page",
                        .picture = layoutPicture});
        window.addSide({.objectName = "previewDatePage",
                        .caption = "Preview",
                        .tip = "Preview Date Page",
                        .picture = dates ? dates->picture() : QString()},
                       Side::Dates);
    }
    window.exec();
}

void openCdCasePreview(QWidget *parent, const PreviewedPage &page)
{
    PreviewWindow window(page, "printcdcase", "Preview CD Case Calendar", parent);
    if (page.number == Page::frontCoverNumber) {
        window.addSide({.objectName = "previewCover", .caption = "Preview Cover"});
    } else {
        window.addSide({.objectName = "previewCalendar", .caption = "Preview Calendar"});
        // Side::Dates leads to datesOnBack, the other page of the same month.
        window.addSide({.objectName = "previewDates",
                        .caption = "  Preview Dates on Back",
                        .tip = "Preview Dates",
                        .icon = "images\\print.bmp"},
                       Side::Dates);
    }
    window.exec();
}

void openAnnualPreview(QWidget *parent, const PreviewedPage &page)
{
    PreviewWindow window(page, "printannual", "Preview Annual Calendar", parent);
    window.addSide({.objectName = "previewCalendar", .caption = "Preview Calendar", .tip = "Preview PDF"});
    window.exec();
}

} // namespace

void openPreview(QWidget *designer, Installation &installation, ProductId product, const QString &project,
                 int page)
{
    const PreviewedPage previewed{installation, product, project, page};
    // A product without a case here would open nothing, so each new ProductId needs one.
    switch (product) {
    case ProductId::Wall:
        return openWallPreview(designer, previewed);
    case ProductId::CdCase:
        return openCdCasePreview(designer, previewed);
    case ProductId::Annual:
        return openAnnualPreview(designer, previewed);
    case ProductId::Card:
    case ProductId::Book:
    case ProductId::Poster:
        return previewPage(designer, previewed, Side::Picture);
    }
}

void previewSharedBackCover(QWidget *editor, Installation &installation, BackCover kind)
{
    previewPage(editor, installation, sharedBackCoverPlan(installation, kind), "Back Cover");
}

} // namespace tovalin
