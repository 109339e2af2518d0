#pragma once

#include "common/data/product.h"
#include "engine/daycells.h"
#include "printing/pageplan.h"

namespace tovalin {

class LayoutTable;
struct PageLayout;

enum class Output { Preview, Order };

/// A page with only what every layout can read: the shared texts, the month names, and no marks.
PagePlan blankPlan(Installation &installation, const QString &layout, QSizeF paper);

/// The steps from which every product builds the pages of one project, for a preview or for the order.
class Planner
{
public:
    Planner(Installation &installation, const Product &product, const QString &project, Output output);

    Installation &installation() const { return m_installation; }
    bool forPreview() const { return m_output == Output::Preview; }

    template <typename T>
    T previewOrOrder(const T &preview, const T &order) const
    {
        return forPreview() ? preview : order;
    }

    /// The page's row as it prints: without placeholder texts or an empty imprint, and with this year where
    /// it has none.
    Page row(int number) const;

    /// Throws an Error that names the page if its layout code is not in the table.
    const PageLayout &layoutOf(const Page &page, const LayoutTable &layouts) const;
    /// An unknown code gives the table's first layout.
    static const PageLayout &layoutOrFirst(const Page &page, const LayoutTable &layouts);

    /// A page that reads no row of the project.
    PagePlan plain(const QString &layout, QSizeF paper) const;
    /// A page that reads its row.
    PagePlan showing(const Page &page, const QString &layout, QSizeF paper) const;
    /// A page that reads its row and is restyled from its theme.
    PagePlan themed(const Page &page, const QString &layout, QSizeF paper, RuleSet rules) const;

    /// Adds the page's month, in the year in which it falls, with the cell texts that `compose` makes of it.
    /// The project's row of day cells keeps them. A cover has blanks, and the start year.
    void addMonth(PagePlan &plan, const Page &page, CellTexts (*compose)(const MonthNotes &) = replaceThem);
    static void addYear(PagePlan &plan, int year);

    const Almanac &almanac();

private:
    DayCells storeDayCells(const CellTexts &cells) const;

    Installation &m_installation;
    const Product &m_product;
    QString m_project;
    Output m_output;
    std::optional<Almanac> m_almanac;
};

} // namespace tovalin
