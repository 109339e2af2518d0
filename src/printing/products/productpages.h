#pragma once

#include "printing/products/planner.h"

namespace tovalin {

/// The layout and the paper on which a page prints.
struct PrintedDesign {
    QString layout;
    QSizeF paper;
};

/// How one product turns its rows into pages.
struct ProductPages {
    /// Of the page that `picture` plans: the one source of both, so that what the designer learns of a page's
    /// print is what prints. Throws, as `picture` does, for a page that cannot be planned.
    PrintedDesign (*design)(const Planner &, const Page &);
    PagePlan (*picture)(Planner &, const Page &);
    PagePlan (*dates)(Planner &, const Page &) = nullptr; ///< of a calendar with months
    QList<PagePlan> (*order)(Planner &) = nullptr;        ///< of a product with more than one page
};

extern const ProductPages wallPages;
extern const ProductPages annualPages;
extern const ProductPages cdCasePages;
extern const ProductPages cardPages;
extern const ProductPages bookPages;
extern const ProductPages posterPages;

/// The last page of a book, and of a wall calendar without a back cover.
inline constexpr auto blankBackCover = "BlankBackCover";

} // namespace tovalin
