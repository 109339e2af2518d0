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
    PreviewWindow window(page, "printannual2", "Preview Back Cover", parent, CheckList::BackCoverProjects);
    window.addChoice({.name = "previewBackCover", .caption = "Preview", .toolTip = "Preview Back Cover"},
                     [&] {
                         window.writeBackTicks();
                         if (page.row().backCover() != BackCover::None)
                             previewPage(&window, page, Side::Picture);
                     });
    window.exec();
}

void openWallPreview(QWidget *parent, const PreviewedPage &page)
{
    const Page row = page.row();
    const PageLayout *layout = wallLayouts().find(row.layout);
    const QString layoutPicture = wallPreviewPicture(layout ? *layout : wallLayouts().all().first());

    PreviewWindow window(page, "printwallcalendar", "Preview Calendar", parent);
    if (page.number == Page::frontCoverNumber) {
        window.addSide({.name = "previewCover", .caption = " Preview Cover", .picture = layoutPicture});
    } else if (page.number == Page::backCoverNumber) {
        window.addChoice({.name = "previewBackCover",
                          .caption = " Preview Back Cover",
                          .picture = "images\\backcover.gif"},
                         [&] {
                             openBackCoverPreview(&window, page);
                             window.accept();
                         });
    } else {
        const DatePageLayout *dates = findDatePageLayout(row.datePageLayout);
        window.addSide({.name = "previewPhotoPage",
                        .caption = "Preview",
                        .toolTip = "Preview Photo Page",
                        .picture = layoutPicture});
        window.addSide({.name = "previewDatePage",
                        .caption = "Preview",
                        .toolTip = "Preview Date Page",
                        .picture = dates ? dates->picture() : QString()},
                       Side::Dates);
    }
    window.exec();
}

void openCdCasePreview(QWidget *parent, const PreviewedPage &page)
{
    PreviewWindow window(page, "printcdcase", "Preview CD Case Calendar", parent);
    if (page.number == Page::frontCoverNumber) {
        window.addSide({.name = "previewCover", .caption = "Preview Cover"});
    } else {
        window.addSide({.name = "previewCalendar", .caption = "Preview Calendar"});
        window.addSide({.name = "previewDates",
                        .caption = "  Preview Dates on Back",
                        .toolTip = "Preview Dates",
                        .icon = "images\\print.bmp"},
                       Side::Dates);
    }
    window.exec();
}

void openAnnualPreview(QWidget *parent, const PreviewedPage &page)
{
    PreviewWindow window(page, "printannual", "Preview Annual Calendar", parent);
    window.addSide({.name = "previewCalendar", .caption = "Preview Calendar", .toolTip = "Preview PDF"});
    window.exec();
}

} // namespace

void openPreview(QWidget *designer, Installation &installation, ProductId product, const QString &project,
                 int page)
{
    const PreviewedPage previewed{installation, product, project, page};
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
