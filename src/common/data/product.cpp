/*
 * Keeps one constant table with a row for each product and answers questions from it. The lookups
 * by id, by order kind and by saved kind all lead to a row of that table, which is built on the
 * first call and then stays put, so callers may keep the reference or pointer. A row describes
 * picture names from two sides: a function that builds the page part and an expression that
 * recognises the finished name. newPage() turns a row into the first state of a page.
 */
#include "common/data/product.h"

#include "common/data/placeholders.h"

#include <QDate>

#include <algorithm>

namespace tovalin {

namespace {

QString noPagePart(int)
{
    return {};
}

QString twoDigitPagePart(int page)
{
    return QString::number(page).rightJustified(2, '0');
}

// Page 0, the front cover, gives a blank and a zero, where the others give two digits: 3 gives
// "03" and 13 gives "13". The expression in the wall calendar's row spells out the same forms, so
// the two must change together.
QString wallPagePart(int page)
{
    return page == Page::frontCoverNumber ? " 0" : twoDigitPagePart(page);
}

QString bookPagePart(int page)
{
    return QString::number(page) + '_';
}

} // namespace

std::span<const Product> Product::all()
{
    static const Product products[] = {
        {
            .id = ProductId::Wall,
            .kind = "Wall Calendar",
            .schema = wallPageSchema,
            .pageCount = 14,
            .pictureCount = 9,
            .defaultTheme = "Tuxedo",
            .placeholders = {placeholder::caption},
            .hasDays = true,
            .hasDayCells = true,
            .fileNames = {wallPagePart,
                          R"(( 0|0[1-9]|1[0-3])(Image\d\d|CoImage)|(0[1-9]|1[0-2])DayImage\d\d)",
                          "<order>.<project>.Pdf"},
        },
        {
            .id = ProductId::Annual,
            .kind = "Annual Calendar",
            .schema = annualPageSchema,
            .pageCount = 1,
            .pictureCount = 9,
            .defaultTheme = "Tuxedo",
            .placeholders = {placeholder::caption},
            .hasDayCells = true,
            .fileNames = {noPagePart, R"(Image\d\d|CoImage)", "annual.<project>.Pdf"},
        },
        {
            .id = ProductId::CdCase,
            .kind = "CD Case Calendar",
            .schema = cdCasePageSchema,
            .pageCount = 13,
            .pictureCount = 3,
            .defaultTheme = "Soft Cream",
            .placeholders = {placeholder::caption},
            .hasDays = true,
            .hasDayCells = true,
            .fileNames = {twoDigitPagePart, R"((0\d|1[0-2])Image\d\d)", "<order>.<project>.Pdf"},
        },
        {
            .id = ProductId::Card,
            .kind = "Photo Card",
            .schema = cardPageSchema,
            .pageCount = 1,
            .pictureCount = 8,
            .defaultTheme = "Stripe Black",
            .placeholders = {placeholder::title, placeholder::message},
            .fileNames = {noPagePart, R"(Image\d\d)", "<project>.card.Pdf"},
        },
        {
            .id = ProductId::Book,
            .kind = "Photo Book",
            .schema = bookPageSchema,
            .pageCount = 21,
            .pictureCount = 9,
            .defaultTheme = "Stripe Black",
            .placeholders = QStringList(9, placeholder::caption),
            .fileNames = {bookPagePart, R"((1?\d|20)_Image\d\d)", "<order>.<project>.Pdf"},
        },
        {
            .id = ProductId::Poster,
            .kind = "Poster",
            .schema = posterPageSchema,
            .pageCount = 1,
            .pictureCount = 8,
            .defaultTheme = "Stripe Black",
            .placeholders = {placeholder::caption, placeholder::message},
            .fileNames = {noPagePart, R"(Image\d\d)", "<project>.poster.Pdf"},
        },
    };
    return products;
}

const Product &Product::of(ProductId id)
{
    // The result is used without a test for the end, so each ProductId needs a row in the table.
    return *std::ranges::find(all(), id, &Product::id);
}

const Product &Product::of(OrderKind kind)
{
    switch (kind) {
    case OrderKind::Wall:
        return of(ProductId::Wall);
    case OrderKind::CdCase:
        return of(ProductId::CdCase);
    case OrderKind::Annual:
        return of(ProductId::Annual);
    case OrderKind::Card:
        return of(ProductId::Card);
    // Both sizes of book share one row, and with it their pages, table and file names.
    case OrderKind::Book:
    case OrderKind::PosterBook:
        return of(ProductId::Book);
    case OrderKind::Poster:
        return of(ProductId::Poster);
    }
    Q_UNREACHABLE();
}

const Product *Product::ofKind(const QString &kind)
{
    // The search below wants the saved text to begin with a whole kind from the table, which "CD
    // Case" alone does not.
    if (kind.startsWith("CD Case")) // with or without "Calendar"
        return &of(ProductId::CdCase);
    // Text may follow the kind, but letter case counts. No kind in the table begins with another,
    // so the order of the rows does not matter. A blank text matches none and gives null.
    const auto found = std::ranges::find_if(all(), [&](const Product &p) { return kind.startsWith(p.kind); });
    return found == all().end() ? nullptr : &*found;
}

Page Product::newPage(const QString &project, const QDate &today) const
{
    Page page;
    page.project = project;
    page.layout = "A1";
    page.theme = defaultTheme;
    // Neither this copy nor the next checks bounds: pictureCount and the number of placeholders
    // must not exceed the nine places of each array. A card fills pictures 0 to 7 and leaves the
    // last one blank.
    std::fill_n(page.pictures.begin(), pictureCount, placeholder::picture);
    std::ranges::copy(placeholders, page.texts.begin());
    page.start.year = today.year();
    page.backCoverYear = today.year() + 1;
    return page;
}

} // namespace tovalin
