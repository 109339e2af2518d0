#include "printing/pages.h"

#include "common/data/installation.h"
#include "printing/products/productpages.h"

namespace tovalin {

namespace {

const ProductPages &pagesOf(ProductId product)
{
    switch (product) {
    case ProductId::Wall:
        return wallPages;
    case ProductId::Annual:
        return annualPages;
    case ProductId::CdCase:
        return cdCasePages;
    case ProductId::Card:
        return cardPages;
    case ProductId::Book:
        return bookPages;
    case ProductId::Poster:
        return posterPages;
    }
    Q_UNREACHABLE();
}

} // namespace

PagePlan previewPlan(Installation &installation, ProductId product, const QString &project, int page,
                     Side side)
{
    auto transaction = installation.begin();
    Planner planner(installation, Product::of(product), project, Output::Preview);
    const ProductPages &pages = pagesOf(product);
    Q_ASSERT(side == Side::Picture || pages.dates);
    PagePlan plan = (side == Side::Dates ? pages.dates : pages.picture)(planner, planner.row(page));
    transaction.commit();
    return plan;
}

QList<PagePlan> orderPages(Installation &installation, OrderKind kind, const QString &project)
{
    auto transaction = installation.begin();
    const Product &product = Product::of(kind);
    Planner planner(installation, product, project, Output::Order);
    const ProductPages &pages = pagesOf(product.id);
    QList<PagePlan> plans =
        pages.order ? pages.order(planner) : QList{pages.picture(planner, planner.row(0))};
    transaction.commit();
    return plans;
}

} // namespace tovalin
