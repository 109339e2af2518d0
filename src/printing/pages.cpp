#include "printing/pages.h"

#include "common/data/installation.h"
#include "platform/core/error.h"
#include "platform/report/expression.h"
#include "printing/products/productpages.h"

#include <algorithm>
#include <functional>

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

/// The expression by which a layout prints the value that `field` picks out of a row: its field as
/// `table.field`, found in the table's own description of its fields.
QString fieldExpression(const Schema<Page> &schema, const std::function<QString &(Page &)> &field)
{
    const QString marker = QStringLiteral("\x01field");
    Page page;
    field(page) = marker;
    return QString(schema.table) + u'.' + schema.values(page).key(marker);
}

/// Whether an object's condition holds on the sheet. One that reads what only a whole page plan has does not.
bool holds(const Sheet &sheet, const QString &condition)
{
    try {
        return condition.isEmpty() || Expression(condition).isTrue(sheet.values);
    } catch (const Error &) {
        return false;
    }
}

/// The first object of this type that shows `expression` and whose condition holds on the sheet, else null.
const LayoutObject *printedObject(const Sheet &sheet, ObjectType type, const QString &expression)
{
    const auto found = std::ranges::find_if(sheet.layout.objects, [&](const LayoutObject &object) {
        return object.objtype == type && object.expr.trimmed().compare(expression, Qt::CaseInsensitive) == 0
               && holds(sheet, object.printwhen);
    });
    return found == sheet.layout.objects.end() ? nullptr : &*found;
}

/// Where the sheet prints a calendar month on `paper`, its paperOf(): its heading, the names of its weekdays
/// and the cells of its days, which the print job fills. None if it prints no month.
std::optional<PrintedMonth> printedMonth(const Sheet &sheet, const QRectF &paper)
{
    PrintedMonth month;
    QRectF numbers;
    QList<double> rowTops;
    for (const LayoutObject &object : sheet.layout.objects) {
        const QString expression = object.expr.trimmed();
        if (object.objtype != ObjectType::Field || !holds(sheet, object.printwhen))
            continue;
        const QRectF box = reachingEdges(sheet, paper, object.box);
        if (expression == monthAndYearExpression) {
            month.heading |= box;
        } else if (expression.startsWith(QLatin1String("days."))) {
            month.weekdayBar |= box;
        } else if (expression.startsWith(QLatin1String("sday"))) {
            numbers |= box;
            rowTops << box.top();
        }
    }
    if (month.heading.isEmpty() && numbers.isEmpty())
        return std::nullopt;
    if (numbers.isEmpty())
        return month;

    // A day's number stands at the top of its cell, and the rows follow each other evenly.
    std::ranges::sort(rowTops);
    rowTops.erase(std::unique(rowTops.begin(), rowTops.end(),
                              [](double one, double other) { return qFuzzyCompare(one, other); }),
                  rowTops.end());
    month.weeks = int(rowTops.size());
    const double pitch =
        month.weeks > 1 ? (rowTops.last() - rowTops.first()) / (month.weeks - 1) : numbers.height();
    month.days = QRectF(numbers.left(), numbers.top(), numbers.width(), pitch * month.weeks);
    return month;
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

PrintedPage printedPage(Installation &installation, ProductId product, const Page &page)
{
    const Product &described = Product::of(product);
    const Planner planner(installation, described, page.project, Output::Order);
    const auto [layout, paper] = pagesOf(product).design(planner, page);
    // Restyling gives objects colours and faces, never other boxes, so the stored layout, filled from the row
    // but not restyled, has the print's boxes.
    Sheet sheet = runLayout(installation, planner.showing(page, layout, paper));
    // A calendar's layout tells its cover from its months by the page's number.
    sheet.values.set("pickedmonthnumber", page.number);

    PrintedPage printed{.paper = paperOf(sheet)};
    for (qsizetype index = 0; index < qsizetype(page.pictures.size()); ++index) {
        const QString expression = fieldExpression(
            described.schema, [index](Page &row) -> QString & { return row.pictures.at(index); });
        const LayoutObject *picture = printedObject(sheet, ObjectType::Picture, expression);
        printed.pictures.append(picture ? std::optional(pictureFrame(sheet, *picture)) : std::nullopt);
    }
    for (qsizetype index = 0; index < qsizetype(page.texts.size()); ++index) {
        const QString expression = fieldExpression(
            described.schema, [index](Page &row) -> QString & { return row.texts.at(index); });
        // A text that the row does not hold has no field.
        const LayoutObject *text =
            expression.endsWith(u'.') ? nullptr : printedObject(sheet, ObjectType::Field, expression);
        if (!text) {
            printed.texts.append(std::nullopt);
            continue;
        }
        const bool plated = !text->platewhen.isEmpty() && holds(sheet, text->platewhen);
        printed.texts.append(
            PrintedText{reachingEdges(sheet, printed.paper, text->box), text->alignment, *text, plated});
    }
    printed.month = printedMonth(sheet, printed.paper);
    const auto panel =
        std::ranges::find(sheet.layout.objects, QStringLiteral("MESSAGEBOX"), &LayoutObject::comment);
    if (panel != sheet.layout.objects.end())
        printed.messagePanel = reachingEdges(sheet, printed.paper, panel->box);
    return printed;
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
