/*
 * Plans the pages of a book: bookDesign picks layout and paper, bookPage fills and themes them,
 * and generateBook lists the pages for the order with a blank back cover at the end.
 */
#include "common/layouts/pagelayout.h"
#include "printing/papers.h"
#include "printing/products/productpages.h"

namespace tovalin {

namespace {

/// Page 0 has a row, but is never shown.
constexpr int firstPrintedPage = 1;

PrintedDesign bookDesign(const Planner &planner, const Page &page)
{
    // An unknown layout code throws here, so one such page stops the whole order.
    return {planner.layoutOf(page, bookLayouts()).reportName,
            planner.previewOrOrder(paper::letter, paper::ofTheLayout)};
}

PagePlan bookPage(Planner &planner, const Page &page)
{
    const PrintedDesign design = bookDesign(planner, page);
    return planner.themed(page, design.layout, design.paper, RuleSet::Book);
}

QList<PagePlan> generateBook(Planner &planner)
{
    QList<PagePlan> plans;
    // The count includes page 0: with a pageCount of 5, pages 1 to 4 are planned.
    for (int number = firstPrintedPage; number < Product::of(ProductId::Book).pageCount; ++number)
        plans << bookPage(planner, planner.row(number));
    plans << planner.plain(blankBackCover, paper::ofTheLayout);
    return plans;
}

} // namespace

const ProductPages bookPages{.design = bookDesign, .picture = bookPage, .order = generateBook};

} // namespace tovalin
