#pragma once

#include "common/data/product.h"
#include "platform/report/painting/pictureframe.h"
#include "printing/pageplan.h"

// The pages of every product, from the rows and ticks as they are stored. Preview and order plan a page with
// the same code, so what the user approves is what gets printed. A page that cannot be planned, because its
// row is missing or its layout code unknown, is an Error that names it.

namespace tovalin {

/// A calendar's month prints as two pages.
enum class Side {
    Picture,
    Dates, ///< the wall calendar's date page; the back of a CD-case month
};

/// One page as its preview shows it. `page` is 0 for a product of one page.
PagePlan previewPlan(Installation &installation, ProductId product, const QString &project, int page = 0,
                     Side side = Side::Picture);

/// The directory, the page of text or the three columns, as their editors preview them: for no project.
PagePlan sharedBackCoverPlan(Installation &installation, BackCover kind);

/// Where the order file prints the parts of a page as it stands in its row, or as a designer shows it. Reads
/// the page's layout file and row, and throws an Error that names it, or the page, if the page cannot be
/// printed.
PrintedPage printedPage(Installation &installation, ProductId product, const Page &page);

/// The pages of the order file, in order.
QList<PagePlan> orderPages(Installation &installation, OrderKind kind, const QString &project);

} // namespace tovalin
