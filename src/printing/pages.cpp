#include "printing/pages.h"

#include "common/data/installation.h"
#include "printing/products/productpages.h"

#include <algorithm>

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

/// The expression by which a layout prints the picture of slot `index`, counted from 0: its field as
/// `table.field`, found in the table's own description of its fields.
QString pictureExpression(const Schema<Page> &schema, qsizetype index)
{
    const QString marker = QStringLiteral("\x01slot");
    Page page;
    page.pictures.at(index) = marker;
    return QString(schema.table) + u'.' + schema.values(page).key(marker);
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

QList<std::optional<PictureFrame>> printedFrames(Installation &installation, ProductId product,
                                                 const Page &page)
{
    const Product &described = Product::of(product);
    const Planner planner(installation, described, page.project, Output::Order);
    const auto [layout, paper] = pagesOf(product).design(planner, page);
    // Restyling gives objects colours and faces, never other boxes, so the stored layout has the print's
    // boxes.
    const Sheet sheet{readLayout(installation.resolve(layoutFileName(layout))), {}, paper};

    QList<std::optional<PictureFrame>> frames;
    for (qsizetype index = 0; index < qsizetype(page.pictures.size()); ++index) {
        const QString expression = pictureExpression(described.schema, index);
        const auto found = std::ranges::find_if(sheet.layout.objects, [&](const LayoutObject &object) {
            return object.objtype == ObjectType::Picture
                   && object.expr.trimmed().compare(expression, Qt::CaseInsensitive) == 0;
        });
        frames.append(found == sheet.layout.objects.end() ? std::nullopt
                                                          : std::optional(pictureFrame(sheet, *found)));
    }
    return frames;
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
