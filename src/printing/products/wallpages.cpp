/*
 * Plans a wall calendar: the cover, a picture page and a date page for each month, the back cover
 * and a notes page. `pictureDesign` settles layout and paper for all but the date and notes pages.
 * `picturePage` then passes a back cover to `backPage`, and anything else to `hangingPage`, which
 * date pages share. Whether the planner is previewing or ordering is asked again at many steps, so
 * a change to one of them usually has a counterpart elsewhere.
 */
#include "common/layouts/datepagelayout.h"
#include "common/layouts/pagelayout.h"
#include "engine/dayimages.h"
#include "platform/core/error.h"
#include "printing/pages.h"
#include "printing/papers.h"
#include "printing/products/productpages.h"

#include <algorithm>

namespace tovalin {

namespace {

// Pairs a kind of back cover with its layout in a preview and in an order: Text is previewed with
// "backcovertext" and ordered with "pbackcovertext".
struct BackCoverLayouts {
    BackCover kind;
    const char *preview;
    const char *order;
    // Whether `backPage` plans the cover with a theme, a year and a picture, rather than through
    // `showing`.
    bool themed = false;
};

constexpr std::array<BackCoverLayouts, 5> backCovers{{
    {BackCover::Annual, "annualsmall", "pannualsmall", true},
    {BackCover::Directory, "phonedirectory", "pphonedirectory"},
    {BackCover::Text, "backcovertext", "pbackcovertext"},
    {BackCover::Columns, "backcover3column", "pbackcover3column"},
    {BackCover::FullBleed, "backcoverfullbleed", "wallcalendara2", true},
}};

/// Null for a kind that prints a blank page.
const BackCoverLayouts *layoutsOf(BackCover kind)
{
    const auto found = std::ranges::find(backCovers, kind, &BackCoverLayouts::kind);
    // The table has static lifetime, so the pointer stays valid for the whole run.
    return found == backCovers.end() ? nullptr : &*found;
}

/// The cover, or either page of a month.
PagePlan hangingPage(Planner &planner, const Page &page, const QString &layout, QSizeF paper)
{
    PagePlan plan =
        planner.themed(page, layout, paper, planner.previewOrOrder(RuleSet::Wall, RuleSet::Order));
    planner.addMonth(plan, page);
    if (planner.forPreview()) {
        // Shows the user where the paper will be punched.
        plan.values.set(page.number == Page::frontCoverNumber ? "coverdots" : "punchdots", true);
        // Set on the cover and on month pages alike, whereas only one of the two names above is
        // set for a page.
        plan.values.set("datedots", true);
    }
    return plan;
}

PagePlan datePage(Planner &planner, const Page &page)
{
    const DatePageLayout *layout = findDatePageLayout(page.datePageLayout);
    // An unknown number ends the plan with a message that tells the user which month to repair.
    // The page's number doubles as the month's number here.
    if (!layout) {
        throw Error(
            QString(R"(%1 of "%2" has the unknown date layout %3. Please choose a layout for it.)")
                .arg(englishMonthName(page.number), page.project, QString::number(page.datePageLayout)));
    }
    PagePlan plan = hangingPage(
        planner, page, planner.previewOrOrder(layout->previewReportName(), layout->orderReportName()),
        planner.previewOrOrder(paper::ofTheLayout, paper::wall));
    // Comes before the loading, which then works on what this leaves. An order goes straight to
    // loading.
    if (planner.forPreview())
        forgetMissingDayImages(planner.installation(), page.project, page.number);
    loadDayImages(plan.values, planner.installation(), page.project, page.number);
    return plan;
}

/// The cover, the picture page of a month, or the back cover.
PrintedDesign pictureDesign(const Planner &planner, const Page &page)
{
    if (page.number != Page::backCoverNumber)
        return {Planner::layoutOrFirst(page, wallLayouts()).reportName, paper::wall};

    // A kind without an entry is an error in a preview, which would have nothing to show, but a
    // blank page in an order.
    const BackCoverLayouts *layouts = layoutsOf(page.backCover());
    if (!layouts && planner.forPreview())
        throw Error(QString(R"("%1" has no back cover to preview. Please choose one.)").arg(page.project));
    if (!layouts)
        return {blankBackCover, paper::wall};
    return {planner.previewOrOrder(layouts->preview, layouts->order),
            planner.previewOrOrder(paper::letter, paper::wall)};
}

// Takes a copy of the page because it empties the texts before planning; the caller's row stays as
// it was.
PagePlan backPage(Planner &planner, Page page)
{
    const auto [layout, paper] = pictureDesign(planner, page);
    const BackCoverLayouts *layouts = layoutsOf(page.backCover());
    // Reached without layouts only in an order, since `pictureDesign` has already thrown in a
    // preview.
    if (!layouts)
        return planner.plain(layout, paper);
    if (!layouts->themed)
        return planner.showing(page, layout, paper);

    // In the order the full-bleed picture borrows a photo page's layout, which would print these.
    page.texts = {};
    page.cornerTexts = {};

    PagePlan plan =
        planner.themed(page, layout, paper, planner.previewOrOrder(RuleSet::Annual, RuleSet::Order));
    Planner::addYear(plan, page.backCoverYear);
    // The same picture is set under two names; the second is also the one that the annual calendar
    // uses for its first picture.
    plan.values.set("image1filelocation", page.pictures[0]);
    plan.values.set("ximage1location", page.pictures[0]);
    return plan;
}

PagePlan picturePage(Planner &planner, const Page &page)
{
    if (page.number == Page::backCoverNumber)
        return backPage(planner, page);
    const PrintedDesign design = pictureDesign(planner, page);
    return hangingPage(planner, page, design.layout, design.paper);
}

QList<PagePlan> generateWallCalendar(Planner &planner)
{
    const Page cover = planner.row(Page::frontCoverNumber);
    QList<PagePlan> plans{picturePage(planner, cover)};
    // Both pages of a month come from one reading of its row, picture first. Twelve months give 1
    // + 24 + 1 + 1 = 27 pages in all.
    for (int month : cover.start.months()) {
        const Page page = planner.row(month);
        plans << picturePage(planner, page);
        plans << datePage(planner, page);
    }
    plans << backPage(planner, planner.row(Page::backCoverNumber));
    plans << planner.plain("CreateNotesPage", paper::wall);
    return plans;
}

} // namespace

const ProductPages wallPages{
    .design = pictureDesign, .picture = picturePage, .dates = datePage, .order = generateWallCalendar};

// Plans a back cover that needs no page of a project: the preview's layout, but on wall paper.
// `kind` must be Directory, Text or Columns, as the others have no entry or are themed.
PagePlan sharedBackCoverPlan(Installation &installation, BackCover kind)
{
    const BackCoverLayouts *layouts = layoutsOf(kind);
    Q_ASSERT(layouts && !layouts->themed);
    return blankPlan(installation, layouts->preview, paper::wall);
}

} // namespace tovalin
