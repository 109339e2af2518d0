/*
 * Fills a test installation with one project per product and draws up page plans from it, so that
 * layouts can be tested with their slots and texts filled. The constructor writes the pictures to
 * disk first, because the projects, day pictures and imprints refer to them by path. Plans are
 * made by altering the stored pages and then previewing or ordering them. Each such change stays
 * in the installation, so it also shows in later plans of the same project.
 */
#include "showcase.h"

#include "common/data/projects.h"
#include "common/layouts/datepagelayout.h"
#include "common/layouts/pagelayout.h"
#include "content/layouts/pictures/samplepage.h"
#include "printing/pages.h"
#include "printing/products/planner.h"

#include <QImage>

namespace tovalin::test {

namespace {

QString nameOf(ProductId product)
{
    return Product::of(product).kind;
}

} // namespace

// Needs at least two pictures, and no fewer than the fullest page has slots: addDays reads the
// last but one, and addProject copies one path per slot without a check.
Showcase::Showcase(const QList<QImage> &pictures)
{
    QStringList paths;
    for (const QImage &picture : pictures) {
        // The size is read before the path is appended, so the first file is showcase0.jpg and a
        // file's number is its picture's index.
        paths << QString("ProjectImages\\showcase%1.jpg").arg(paths.size());
        picture.save(m_installation->resolve(paths.last()), nullptr, 90);
    }
    for (const Product &product : Product::all())
        addProject(product, paths);
    addDays(paths);
    // Alters a stored page, so it has to come after the loop that creates the wall project.
    m_installation->pages(Product::of(ProductId::Wall))
        .update(nameOf(ProductId::Wall), month, [](Page &page) { page.cornerTexts[1] = "Lake Tahoe"; });
    m_installation->pageTexts().update([](PageTexts &texts) { texts = content::sampleTexts(); });
}

void Showcase::addProject(const Product &product, const QStringList &pictures)
{
    // The project is named after the product's kind, which is how nameOf finds it again.
    Page page = product.newPage(product.kind, {2026, 12, 1});
    // May 2027 begins on a Saturday, so its 31 days fill cells 7 to 37 of a grid that starts on
    // Sunday, and reach the sixth week.
    page.start = {month, 2027};
    std::copy_n(pictures.begin(), page.pictures.size(), page.pictures.begin());
    page.texts = {"Our summer by the lake", "The morning after the storm, when everything smelled of pine",
                  "Grandma's garden",       "First light",
                  "The long way home",      "Picnic weather",
                  "Worth the climb",        "Sunday walk",
                  "Until next year"};
    if (product.id == ProductId::Card)
        page.texts = {"Garden Party",
                      "Please join us for Emma's birthday\nSaturday, May 22, at 3 o'clock\n12 Orchard Lane"};
    page.imprint = {Imprint::Kind::Both,
                    {"Springfield Garden Club", "12 Orchard Lane, Springfield", "555-0142",
                     "Growing together since 1968"},
                    pictures.last()};
    createProject(*m_installation, product, page);
}

void Showcase::addDays(const QStringList &pictures)
{
    const QString wall = nameOf(ProductId::Wall);
    m_installation->dayTexts().update(wall, month, [](DayTexts &texts) {
        texts.days[3] = "Dentist 9:30";
        texts.days[12] = "School concert at seven: bring the camera, two folding chairs and a cake for the "
                         "teachers' table";
        texts.days[21] = "Emma's birthday";
        texts.days[30] = "Picnic";
    });
    // Pictures go by cell, with the blanks before the 1st counted, while texts go by day. Index 27
    // is cell 28, which in May 2027 is the 22nd, the day whose text is at index 21.
    m_installation->dayPictures().update(wall, month, [&](DayPictures &days) {
        days.cells[16] = pictures.at(pictures.size() - 2);
        days.cells[27] = pictures.last();
    });
}

void Showcase::changePages(ProductId product, const Change<Page> &change)
{
    m_installation->pages(Product::of(product)).updateAll(nameOf(product), change);
}

PagePlan Showcase::preview(ProductId product)
{
    // A product with a single page is asked for page 0.
    return previewPlan(*m_installation, product, nameOf(product),
                       Product::of(product).pageCount > 1 ? month : 0);
}

// Leaves the code stored in the wall pages; everyLayout relies on that when it orders the calendar
// right afterwards.
PagePlan Showcase::datePagePreview(int code)
{
    changePages(ProductId::Wall, [&](Page &page) { page.datePageLayout = code; });
    return previewPlan(*m_installation, ProductId::Wall, nameOf(ProductId::Wall), month, Side::Dates);
}

QMap<QString, PagePlan> Showcase::everyLayout()
{
    QMap<QString, PagePlan> plans;
    const auto add = [&](const QList<PagePlan> &more) {
        for (const PagePlan &plan : more) {
            // The first plan of a layout is kept, so a preview wins over an order page of the same
            // layout that is added after it.
            if (!plans.contains(plan.layout))
                plans.insert(plan.layout, plan);
        }
    };
    const QString wall = nameOf(ProductId::Wall);

    auto transaction = m_installation->begin(); // one write to the disk instead of hundreds
    for (const auto &[product, layouts] : productLayouts()) {
        for (const PageLayout &layout : layouts->all()) {
            changePages(product, [&](Page &page) { page.layout = layout.code; });
            add({preview(product)});
            if (product == ProductId::CdCase)
                add(orderPages(*m_installation, OrderKind::CdCase, nameOf(product)));
        }
    }

    // Each round takes the next date page and the next back cover.
    const QList backCovers{BackCover::None, BackCover::Directory, BackCover::Annual,
                           BackCover::Text, BackCover::Columns,   BackCover::FullBleed};
    for (const DatePageLayout &layout : datePageLayouts()) {
        // The remainder keeps the index within the list of six: code 8 gives 2, which is
        // BackCover::Annual.
        const BackCover kind = backCovers.at(layout.code % backCovers.size());
        changePages(ProductId::Wall, [&](Page &page) { page.setBackCover(kind); });
        add({datePagePreview(layout.code)});
        add(orderPages(*m_installation, OrderKind::Wall, wall));
        if (kind != BackCover::None)
            add({previewPlan(*m_installation, ProductId::Wall, wall, Page::backCoverNumber)});
    }

    transaction.commit();

    // This plan does not come from a project page: it starts blank and gets its theme row by hand,
    // so the stock themes must include "Brick".
    PagePlan themePicture = blankPlan(*m_installation, "themejpg", {});
    themePicture.values.setRow(Theme::schema.table,
                               Theme::schema.values(m_installation->themes().find("Brick").value()));
    add({themePicture});
    return plans;
}

QList<std::pair<ProductId, const LayoutTable *>> productLayouts()
{
    return {{ProductId::Wall, &wallLayouts()},     {ProductId::Annual, &annualLayouts()},
            {ProductId::CdCase, &cdCaseLayouts()}, {ProductId::Card, &cardLayouts()},
            {ProductId::Poster, &posterLayouts()}, {ProductId::Book, &bookLayouts()}};
}

} // namespace tovalin::test
