#include "common/layouts/pagelayout.h"
#include "printing/papers.h"
#include "printing/products/productpages.h"

// The products that are one page.

namespace tovalin {

namespace {

QSizeF turnedFor(const PageLayout &layout, QSizeF landscapePaper)
{
    return layout.isLandscape() ? landscapePaper : landscapePaper.transposed();
}

PagePlan generateAnnualCalendar(Planner &planner, const Page &page)
{
    PagePlan plan = planner.themed(page, planner.layoutOf(page, annualLayouts()).reportName, paper::annual,
                                   planner.previewOrOrder(RuleSet::Annual, RuleSet::AnnualOrder));
    plan.styling->events = planner.almanac().highlightEventDates(page.project, page.start.year);
    Planner::addYear(plan, page.start.year);

    int slot = 0;
    for (const QString &picture : page.pictures)
        plan.values.set(QString("ximage%1location").arg(++slot), picture);
    if (planner.forPreview())
        plan.values.set("watermarktext", "Previewing");
    return plan;
}

PagePlan generateCard(Planner &planner, const Page &page)
{
    const bool firstWillDo = planner.forPreview() && page.layout.trimmed().isEmpty();
    const PageLayout &layout =
        firstWillDo ? cardLayouts().all().first() : planner.layoutOf(page, cardLayouts());
    const QSizeF paper = planner.previewOrOrder(layout.isLandscape() ? paper::landscapeCardPreview
                                                                     : paper::portraitCardPreview,
                                                turnedFor(layout, paper::landscapeCardOrder));
    return planner.themed(withLineBreaks(page), layout.reportName, paper, RuleSet::Card);
}

PagePlan generatePoster(Planner &planner, const Page &page)
{
    const PageLayout &layout = planner.layoutOf(page, posterLayouts());
    const QSizeF paper = planner.previewOrOrder(paper::landscapePosterPreview, paper::landscapePosterOrder);
    PagePlan plan = planner.themed(page, layout.reportName, turnedFor(layout, paper), RuleSet::Poster);
    plan.values.set("mycaption", page.texts[Page::caption].trimmed());
    return plan;
}

} // namespace

const ProductPages annualPages{.picture = generateAnnualCalendar};
const ProductPages cardPages{.picture = generateCard};
const ProductPages posterPages{.picture = generatePoster};

} // namespace tovalin
