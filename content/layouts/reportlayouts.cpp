/*
 * Gathers the report layouts from the page descriptions and the layout tables, then writes each to
 * a file in the installation's sources folder. A layout's name alone decides its file name, so
 * names must differ within the list. Designs needed under several names are described once and
 * copied, which keeps preview and order alike.
 */
#include "content/layouts/reportlayouts.h"

#include "common/data/installation.h"
#include "common/layouts/datepagelayout.h"
#include "common/layouts/pagelayout.h"
#include "content/layouts/pages/pages.h"
#include "content/layouts/pictures/chooserpictures.h"

#include <QDir>

namespace tovalin::content {

namespace {

/// An order prints the very design that its preview shows, from a file of another name.
Layout twin(Layout layout, const QString &name)
{
    // The layout was passed by value, so the caller's own keeps its name.
    layout.name = name;
    return layout;
}

} // namespace

QList<Layout> reportLayouts()
{
    // These six get no twin; the back pages below get one whose name starts with p.
    QList<Layout> layouts{fullBleedBackPage(), notesPage(),       blankBackPage(),
                          cdCaseDatesPage(),   cdCaseBlankPage(), themePicturePage()};
    for (const Layout &page : {yearBackPage(), directoryBackPage(), textBackPage(), threeColumnBackPage()})
        layouts << page << twin(page, u'p' + page.name);

    for (const DatePageLayout &layout : datePageLayouts()) {
        const Layout page = datePage(layout);
        layouts << page << twin(page, layout.orderReportName());
    }
    // Each CD case layout yields three entries: the page itself, its order and its cover.
    for (const PageLayout &layout : cdCaseLayouts().all()) {
        const Layout page = cdCasePage(layout);
        layouts << page << twin(page, cdCaseOrderReportName(layout))
                << twin(page, cdCaseCoverReportName(layout));
    }

    // Pairs each table with the function that describes its pages, so one loop serves all five
    // products. They are added under a single name.
    const std::pair<const LayoutTable &, Layout (*)(const PageLayout &)> products[] = {
        {wallLayouts(), wallPage},     {annualLayouts(), annualPage}, {cardLayouts(), cardPage},
        {posterLayouts(), posterPage}, {bookLayouts(), bookPage},
    };
    for (const auto &[table, describe] : products) {
        for (const PageLayout &layout : table.all())
            layouts << describe(layout);
    }
    return layouts;
}

void installLayouts(Installation &installation)
{
    const QDir folder(installation.folders().sources());
    for (const Layout &layout : reportLayouts())
        writeLayout(folder.filePath(layoutFileName(layout.name)), layout);
    // The chooser's pictures go into the same folder as the layouts.
    refreshPictures(folder.path(), chooserPictures());
}

} // namespace tovalin::content
