/*
 * Plans the annual calendar, the card and the poster. For each, a design function settles the
 * layout's name and the paper, and the picture function calls it first and hands both to the
 * planner, so the two cannot disagree. The tables at the end export these pairs. They leave
 * `dates` and `order` null, so code that takes any product must test those two before calling
 * them.
 */
#include "common/layouts/pagelayout.h"
#include "printing/papers.h"
#include "printing/products/productpages.h"

// The products that are one page.

namespace tovalin {

namespace {

// Expects the paper in its landscape form and swaps the sides for any other layout: 7 by 5 becomes
// 5 by 7.
QSizeF turnedFor(const PageLayout &layout, QSizeF landscapePaper)
{
    return layout.isLandscape() ? landscapePaper : landscapePaper.transposed();
}

PrintedDesign annualDesign(const Planner &planner, const Page &page)
{
    return {planner.layoutOf(page, annualLayouts()).reportName, paper::annual};
}

PagePlan generateAnnualCalendar(Planner &planner, const Page &page)
{
    const PrintedDesign design = annualDesign(planner, page);
    PagePlan plan = planner.themed(page, design.layout, design.paper,
                                   planner.previewOrOrder(RuleSet::Annual, RuleSet::AnnualOrder));
    plan.styling->events = planner.almanac().highlightEventDates(page.project, page.start.year);
    Planner::addYear(plan, page.start.year);

    // Slots count from 1, since `++slot` runs before the number is used: the first picture is set
    // as "ximage1location", the second as "ximage2location".
    int slot = 0;
    for (const QString &picture : page.pictures)
        plan.values.set(QString("ximage%1location").arg(++slot), picture);
    if (planner.forPreview())
        plan.values.set("watermarktext", "Previewing");
    return plan;
}

PrintedDesign cardDesign(const Planner &planner, const Page &page)
{
    // Only a preview may fall back to the first card layout, and only while the page's layout is
    // blank. An order with a blank layout still goes through `layoutOf`.
    const bool firstWillDo = planner.forPreview() && page.layout.trimmed().isEmpty();
    const PageLayout &layout =
        firstWillDo ? cardLayouts().all().first() : planner.layoutOf(page, cardLayouts());
    // The preview shows the card on the order's paper, so that it frames every photo as the print does.
    return {layout.reportName, turnedFor(layout, paper::landscapeCardOrder)};
}

PagePlan generateCard(Planner &planner, const Page &page)
{
    const PrintedDesign design = cardDesign(planner, page);
    return planner.themed(withLineBreaks(page), design.layout, design.paper, RuleSet::Card);
}

PrintedDesign posterDesign(const Planner &planner, const Page &page)
{
    const PageLayout &layout = planner.layoutOf(page, posterLayouts());
    const QSizeF paper = planner.previewOrOrder(paper::landscapePosterPreview, paper::landscapePosterOrder);
    return {layout.reportName, turnedFor(layout, paper)};
}

PagePlan generatePoster(Planner &planner, const Page &page)
{
    const PrintedDesign design = posterDesign(planner, page);
    PagePlan plan = planner.themed(page, design.layout, design.paper, RuleSet::Poster);
    plan.values.set("mycaption", page.texts[Page::caption].trimmed());
    return plan;
}

} // namespace

const ProductPages annualPages{.design = annualDesign, .picture = generateAnnualCalendar};
const ProductPages cardPages{.design = cardDesign, .picture = generateCard};
const ProductPages posterPages{.design = posterDesign, .picture = generatePoster};

} // namespace tovalin
