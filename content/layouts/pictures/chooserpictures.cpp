/*
 * Lists the pictures that the choosers need, each as a path, a recipe and a function that draws it
 * on demand. Back covers and date pages go through printed(), which renders a whole layout with
 * sample texts; product layouts go through sketched(), which draws only their arrangement. Both
 * take their boxes from the functions that lay out the printed pages, so a change to a page also
 * changes its picture's recipe wherever a recorded value differs.
 */
#include "content/layouts/pictures/chooserpictures.h"

#include "common/layouts/datepagelayout.h"
#include "common/layouts/pagelayout.h"
#include "content/layouts/pages/pages.h"
#include "content/layouts/pictures/samplepage.h"
#include "content/layouts/pictures/sketch.h"

#include <QDataStream>
#include <QIODevice>

namespace tovalin::content {

namespace {

// Twice the size at which windows show them.
constexpr QSize small{240, 240};
constexpr QSize medium{440, 440};
constexpr QSize large{720, 720};

/// Raise it when the same page is drawn differently, so that installations are redrawn.
constexpr int revision = 1;

StockPicture sketched(QString storedPath, const Arrangement &page, QSize bounds)
{
    // The recipe's bytes change with the bounds or a recorded box, but not with the drawing code,
    // which is why `revision` leads them.
    QByteArray recipe;
    QDataStream stream(&recipe, QIODevice::WriteOnly);
    stream << revision << bounds << page.paper << page.captions << page.messagePanel << page.months;
    for (const Photo &photo : page.photos)
        stream << photo.box;
    // The lambda keeps its own copies of the page and bounds, so it can run after this call has
    // ended.
    return {storedPath.replace(u'\\', u'/'), recipe, [=] { return sketch(page, bounds); }};
}

StockPicture printed(QString storedPath, const Layout &layout, QSize bounds)
{
    QByteArray recipe;
    QDataStream stream(&recipe, QIODevice::WriteOnly);
    stream << revision << bounds;
    for (const LayoutObject &object : layout.objects)
        stream << object.expr << object.box << object.fontscale << object.pen << object.fill;
    return {storedPath.replace(u'\\', u'/'), recipe, [=] { return samplePage(layout, bounds); }};
}

/// Annual layouts differ only in their photos, so their sketches end after the first row of months.
Arrangement topOfAnnualPage(const PageLayout &layout)
{
    Arrangement page = arrangeAnnualPage(layout);
    // How far the months must rise for their first row to start at three quarters of the width. On
    // paper 12 wide that is 9, which leaves 3 for the row once the page is cut to a square.
    const double rise = page.months.first().top() - page.paper.width() * 0.75;
    // Expects at least four months, the first of them in the top row.
    page.months.resize(4);
    for (QRectF &month : page.months)
        month.translate(0, -rise);
    page.paper.setHeight(page.paper.width());
    return page;
}

} // namespace

QList<StockPicture> chooserPictures()
{
    QList<StockPicture> pictures{
        printed("images\\annual1.jpg", yearBackPage(), large),
        printed("images\\phonenumberdirectory.jpg", directoryBackPage(), large),
        printed("images\\yearoftext.jpg", textBackPage(), large),
        printed("images\\3columntext.jpg", threeColumnBackPage(), large),
    };
    for (const DatePageLayout &layout : datePageLayouts())
        pictures << printed(layout.picture(), datePage(layout), medium);
    // Wall layouts get two pictures: this medium preview, and a small one from the table below.
    for (const PageLayout &layout : wallLayouts().all())
        pictures << sketched(wallPreviewPicture(layout), arrangeWallPage(layout), medium);

    // Each table is paired with the function that arranges its layouts; annual pages use the
    // shortened version.
    const std::pair<const LayoutTable &, Arrangement (*)(const PageLayout &)> products[] = {
        {wallLayouts(), arrangeWallPage},     {annualLayouts(), topOfAnnualPage},
        {cdCaseLayouts(), arrangeCdCasePage}, {cardLayouts(), arrangeCard},
        {posterLayouts(), arrangePoster},     {bookLayouts(), arrangeBookPage},
    };
    for (const auto &[table, arrangementOf] : products) {
        for (const PageLayout &layout : table.all())
            pictures << sketched(layout.picture, arrangementOf(layout), small);
    }
    return pictures;
}

} // namespace tovalin::content
