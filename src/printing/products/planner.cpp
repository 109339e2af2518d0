/*
 * Builds page plans in layers: blankPlan sets the shared values, plain adds the project's name,
 * showing adds the page's row, and themed adds a styling. addMonth and addYear then add calendar
 * values to such a plan. A Planner keeps references to the installation and the product, so both
 * must outlive it. Planning is not purely reading: addMonth also updates the project's stored day
 * cells.
 */
#include "printing/products/planner.h"

#include "common/data/installation.h"
#include "common/data/placeholders.h"
#include "common/layouts/pagelayout.h"
#include "engine/gridvalues.h"
#include "engine/rowvalues.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"

#include <QFileInfo>

namespace tovalin {

PagePlan blankPlan(Installation &installation, const QString &layout, QSizeF paper)
{
    PagePlan plan{.layout = layout, .paper = paper};
    setRow(plan.values, PageTexts::schema, installation.pageTexts().get());
    setRow(plan.values, MonthNames::schema, installation.monthNames().get());
    // Set to false instead of left out, so that a layout that reads a mark finds a value.
    for (const char *mark : {"punchdots", "coverdots", "datedots"})
        plan.values.set(mark, false);
    plan.values.set("watermarktext", QString());
    return plan;
}

Planner::Planner(Installation &installation, const Product &product, const QString &project, Output output)
    : m_installation(installation)
    , m_product(product)
    , m_project(project.trimmed())
    , m_output(output)
{
}

Page Planner::row(int number) const
{
    // A local copy: the changes below affect what prints, not the stored row.
    Page page = m_installation.pages(m_product).get(m_project, number);
    for (QString &text : page.texts) {
        if (placeholder::isText(text))
            text.clear();
    }
    // In 2031, a start year of 0 becomes 2031, while a back cover year of 2030 stays.
    for (int *year : {&page.start.year, &page.backCoverYear}) {
        if (*year == 0)
            *year = desktop().today().year();
    }
    // An imprint with nothing in it would print as an empty panel.
    if (!QFileInfo(m_installation.resolve(page.imprint.picture)).isFile())
        page.imprint.picture.clear();
    // Comes after the picture check, so that the kind is judged without a picture whose file does
    // not exist.
    page.imprint.kind = page.imprint.honestKind();
    return page;
}

const PageLayout &Planner::layoutOf(const Page &page, const LayoutTable &layouts) const
{
    if (const PageLayout *layout = layouts.find(page.layout))
        return *layout;
    // Page 3 of "Garden" with the code "x9" gives: Page 3 of "Garden" has the unknown layout "x9".
    // A product of one page has no such prefix. The single arg call fills all the markers at once,
    // so a percent sign in a project's name is left alone.
    const QString where = m_product.pageCount > 1 ? QString("Page %1 of ").arg(page.number) : QString();
    throw Error(QString(R"(%1"%2" has the unknown layout "%3". Please choose a layout for it.)")
                    .arg(where, m_project, page.layout));
}

const PageLayout &Planner::layoutOrFirst(const Page &page, const LayoutTable &layouts)
{
    // The table must hold at least one layout, since first() on an empty list is undefined.
    const PageLayout *layout = layouts.find(page.layout);
    return layout ? *layout : layouts.all().first();
}

PagePlan Planner::plain(const QString &layout, QSizeF paper) const
{
    PagePlan plan = blankPlan(m_installation, layout, paper);
    plan.values.set("calname", m_project);
    return plan;
}

PagePlan Planner::showing(const Page &page, const QString &layout, QSizeF paper) const
{
    PagePlan plan = plain(layout, paper);
    setRow(plan.values, m_product.schema, page);
    return plan;
}

PagePlan Planner::themed(const Page &page, const QString &layout, QSizeF paper, RuleSet rules) const
{
    PagePlan plan = showing(page, layout, paper);
    plan.styling = {.rules = rules,
                    .theme = m_installation.themes().forPage(m_product, page.theme),
                    .cornerTexts = page.cornerStyle};
    return plan;
}

void Planner::addMonth(PagePlan &plan, const Page &page, CellTexts (*compose)(const MonthNotes &))
{
    // Set before the cover returns early, because layouts tell a cover from a month by this
    // number.
    plan.values.set("pickedmonthnumber", page.number);
    if (page.number == Page::frontCoverNumber) {
        plan.values.set("pickedmonth", "Cover");
        plan.values.set("startyear", page.start.year);
        plan.values.set("holidays", QString());
        clearCommonDays(plan.values);
        // The blank cells go into the plan alone; the project's stored row keeps what it has.
        setRow(plan.values, DayCells::schema, DayCells());
        return;
    }

    // For a calendar that starts in September 2030, page 3 is March 2031. That later year is also
    // what startyear gets below, while a cover has 2030.
    const MonthNotes month = almanac().loadHolidays({page.start.yearOf(page.number), page.number});
    plan.values.set("pickedmonth", m_installation.monthNames().get().name(page.number));
    plan.values.set("startyear", month.grid.year());
    plan.values.set("holidays", month.holidayList);
    plan.values.setArray("holidaymark", holidayMarks(month, m_installation.pageTexts().get().holidaySymbol));
    loadCommonDays(plan.values, month.grid);
    setRow(plan.values, DayCells::schema, storeDayCells(compose(month)));
}

void Planner::addYear(PagePlan &plan, int year)
{
    plan.values.set("startyear", year);
    loadDays(plan.values, year);
}

const Almanac &Planner::almanac()
{
    // Made on the first call and then reused, so the months of one order share it, and a plan
    // without a month never needs it.
    return m_almanac ? *m_almanac : m_almanac.emplace(m_installation);
}

/// Returns what the layout is to read: empty cells for a project that has no row of them.
DayCells Planner::storeDayCells(const CellTexts &cells) const
{
    if (!m_installation.dayCells().find(m_project))
        return {};
    // Each month overwrites the same row. After an order it holds the cells of the last month
    // planned, while the earlier plans already carry their own.
    m_installation.dayCells().update(m_project, 0, [&](DayCells &row) { row.cells = cells; });
    return {m_project, cells};
}

} // namespace tovalin
