/*
 * Plans the pages of a CD case calendar. Front pages and date pages both pass through withMonth,
 * which adds the month and its day cells, with a different compose function for each. An order is
 * the cover, a blank page, and then a front and a dates page for each month that the cover's start
 * gives.
 */
#include "common/layouts/pagelayout.h"
#include "printing/papers.h"
#include "printing/products/productpages.h"

namespace tovalin {

namespace {

PagePlan withMonth(Planner &planner, PagePlan plan, const Page &page,
                   CellTexts (*compose)(const MonthNotes &))
{
    planner.addMonth(plan, page, compose);
    // Must follow addMonth, whose stored month name it replaces. An order keeps the stored name,
    // and a cover keeps "Cover".
    if (planner.forPreview() && page.number != Page::frontCoverNumber)
        plan.values.set("pickedmonth", englishMonthName(page.number));
    return plan;
}

PrintedDesign frontDesign(const Planner &planner, const Page &page)
{
    // Unlike a book page, an unknown code is no error here, even in an order.
    const PageLayout &layout = Planner::layoutOrFirst(page, cdCaseLayouts());
    const QString orderLayout =
        page.number == Page::frontCoverNumber ? cdCaseCoverReportName(layout) : cdCaseOrderReportName(layout);
    return {planner.previewOrOrder(layout.reportName, orderLayout), paper::cdCaseOrder};
}

PagePlan frontPage(Planner &planner, const Page &page)
{
    const PrintedDesign design = frontDesign(planner, page);
    const PagePlan plan = planner.themed(page, design.layout, design.paper,
                                         planner.previewOrOrder(RuleSet::CdCase, RuleSet::Order));
    return withMonth(planner, plan, page, replaceThem);
}

PagePlan datesOnBack(Planner &planner, const Page &page)
{
    // A plan from showing has no styling, so this layout prints as it is stored, whatever the
    // page's theme.
    return withMonth(planner, planner.showing(page, "cdcalendar4", paper::cdCaseOrder), page, replaceThemCd);
}

QList<PagePlan> generateCdCalendar(Planner &planner)
{
    const Page cover = planner.row(Page::frontCoverNumber);
    QList<PagePlan> plans{frontPage(planner, cover), planner.plain("cdcalendarpdfblank", paper::cdCaseOrder)};
    for (int month : cover.start.months()) {
        const Page page = planner.row(month);
        plans << frontPage(planner, page);
        plans << datesOnBack(planner, page);
    }
    return plans;
}

} // namespace

const ProductPages cdCasePages{
    .design = frontDesign, .picture = frontPage, .dates = datesOnBack, .order = generateCdCalendar};

} // namespace tovalin
