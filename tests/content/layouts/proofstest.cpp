/*
 * Prints every report layout, and every theme on a page of each product, into PNG files. A
 * showcase filled with photos supplies the page plans, running a plan gives a sheet, and the sheet
 * is rendered to an image. Plans are run one after another in the test's own thread; only
 * rendering and saving are spread over several threads.
 */
#include "showcase.h"

#include "content/layouts/reportlayouts.h"
#include "platform/imaging/picturefile.h"
#include "platform/report/pageimage.h"
#include "support/folders.h"

#include <QPainter>
#include <QtConcurrentMap>

#include <gmock/gmock.h>

// These leave pictures in build/proofs for people to judge. They fail when a page cannot be printed at all.

namespace tovalin::test {

namespace {

/// As light as PNG compression goes before the files grow large.
constexpr int quickPng = 80;

QList<QImage> photos()
{
    const QStringList files = realPhotos();
    QList<QImage> images;
    // Files are reused in turn when there are fewer than eleven: with three, the order is 0, 1, 2,
    // 0 and so on. There has to be at least one.
    for (int i = 0; i < 11; ++i)
        images << loadPicture(files.at(i % files.size()), {1000, 1000}, Qt::KeepAspectRatio);
    images.last() =
        images.last().copy(0, 0, images.last().height(), images.last().height()); // the square logo
    return images;
}

/// Side by side, at one height.
QImage strip(const QList<Sheet> &sheets)
{
    constexpr int height = 420;
    constexpr int gap = 10;
    // Page widths are known only after rendering, so the canvas allows 840 pixels for each sheet
    // and is cut at the end. Two pages 300 wide leave 10 + 310 + 310 = 630.
    QImage image(sheets.size() * 2 * height, height + 2 * gap, QImage::Format_RGB32);
    image.fill(Qt::lightGray);
    QPainter painter(&image);
    int left = gap;
    for (const Sheet &sheet : sheets) {
        const QImage page = renderPage(sheet, {2 * height, height});
        painter.drawImage(left, gap, page);
        left += page.width() + gap;
    }
    return image.copy(0, 0, left, image.height());
}

} // namespace

TEST(Proofs, EveryLayoutThatTheProgramAsksForShipsAndPrints)
{
    Showcase showcase(photos());
    const QMap<QString, PagePlan> plans = showcase.everyLayout();

    QStringList shipped;
    for (const Layout &layout : content::reportLayouts())
        shipped << layout.name;
    // Fails on a layout that ships without being asked for, on one asked for that does not ship,
    // and on a name shipped twice. Distinct names also keep the parallel saves below from writing
    // to one file.
    ASSERT_THAT(shipped, testing::UnorderedElementsAreArray(plans.keys()));

    const QString folder = outputFolder("proofs");
    QList<Sheet> sheets;
    for (const PagePlan &plan : plans)
        sheets << showcase.run(plan);
    // Blocks until every sheet is done, so the references captured here stay valid. Exceptions are
    // caught within the worker and become test failures.
    QtConcurrent::blockingMap(sheets, [&](const Sheet &sheet) {
        const QString path = folder + u'/' + sheet.layout.name + ".png";
        EXPECT_NO_THROW(EXPECT_TRUE(renderPage(sheet, {1200, 1100}).save(path, nullptr, quickPng)));
    });
}

TEST(Proofs, EveryThemePrintsOnEveryProduct)
{
    Showcase showcase(photos());
    const std::pair<ProductId, QString> codes[] = {{ProductId::Wall, "B4"},   {ProductId::Annual, "A1"},
                                                   {ProductId::CdCase, "A2"}, {ProductId::Card, "A1"},
                                                   {ProductId::Poster, "A6"}, {ProductId::Book, "A6"}};
    QList<PagePlan> plans;
    for (const auto &[product, code] : codes) {
        showcase.changePages(product, [&](Page &page) { page.layout = code; });
        plans << showcase.preview(product);
    }
    // Puts a date page right after the wall page, making seven pages in each strip.
    plans.insert(1, showcase.datePagePreview(1));

    QList<std::pair<QString, QList<Sheet>>> proofs;
    for (const Theme &theme : showcase.installation().themes().all()) {
        QList<Sheet> sheets;
        // The plans are reused for every theme, so whatever a theme changes must be set anew here.
        for (PagePlan &plan : plans) {
            plan.styling->theme = theme;
            plan.values.set("watermarktext", QString());
            sheets << showcase.run(plan);
        }
        proofs.append({outputFolder("proofs/themes") + u'/' + theme.name + ".png", sheets});
    }
    // With no themes the map below would have nothing to do and the test would pass unnoticed.
    ASSERT_FALSE(proofs.isEmpty());
    QtConcurrent::blockingMap(proofs, [](const auto &proof) {
        EXPECT_NO_THROW(EXPECT_TRUE(strip(proof.second).save(proof.first, nullptr, quickPng)));
    });
}

} // namespace tovalin::test
