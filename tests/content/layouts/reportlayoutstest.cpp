/*
 * Checks the report layouts by printing them and looking at the pixels, and by inspecting their
 * objects directly. The showcase holds eleven plain pictures of distinct hues, so a printed colour
 * tells which picture fills a slot. Tests change the pages or the theme, take a fresh plan, run it
 * into a sheet and render that. The last two tests need no showcase and study the designs alone.
 */
#include "showcase.h"

#include "common/layouts/datepagelayout.h"
#include "common/layouts/pagelayout.h"
#include "content/layouts/pages/pages.h"
#include "content/layouts/reportlayouts.h"
#include "platform/report/pageimage.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tovalin::test {

namespace {

constexpr int pictureCount = 11;

QColor colorOfPicture(int index)
{
    // Whole-number division gives the hues 0, 32, 65 and so on up to 327, at least 32 apart, far
    // more than the tolerance used when they are recognised.
    return QColor::fromHsv(index * 360 / pictureCount, 255, 220);
}

QList<QImage> plainPictures()
{
    QList<QImage> pictures;
    for (int i = 0; i < pictureCount; ++i)
        pictures.emplace_back(32, 24, QImage::Format_RGB32).fill(colorOfPicture(i));
    return pictures;
}

/// The share of the box, given in the layout's units, that shows the picture.
double shareShowing(int picture, const QRectF &box, const Sheet &sheet, const QImage &page)
{
    // Turns layout units into pixels of this rendering, so callers may choose any size for the
    // page.
    const double scale = page.width() / sheet.layout.size.width();
    // Clipping to the page keeps the pixel reads in range. An empty box, as for a slot that was
    // not found, leaves no pixels; the share is then not a number and fails any comparison.
    const QRect pixels = QRectF(box.topLeft() * scale, box.size() * scale).toRect() & page.rect();
    int count = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor color = page.pixelColor(x, y);
            // Hue is a circle, so red may come back as 358 instead of 0. The remainder by 355
            // turns that difference into 3, which passes, while the differences between distinct
            // pictures stay far too large.
            count +=
                color.saturation() > 200 && std::abs(color.hue() - colorOfPicture(picture).hue()) % 355 < 6;
        }
    }
    return double(count) / (pixels.width() * pixels.height());
}

QRectF boxOfSlot(const Layout &layout, int slot)
{
    const auto found = std::ranges::find_if(layout.objects, [&](const LayoutObject &object) {
        // Slots count from 0 and expressions from 1, so slot 0 looks for "_img1". Matching the end
        // keeps "_img11" from being taken for it.
        return object.objtype == ObjectType::Picture && object.expr.endsWith(QString("_img%1").arg(slot + 1));
    });
    return found == layout.objects.end() ? QRectF() : found->box;
}

/// Every text in one colour, and every fill in a colour of its own.
Theme contrivedTheme(int shade)
{
    Theme theme;
    // A text style missing from this list keeps its default face, and the test that expects one
    // face everywhere would then fail on its fields.
    for (TextStyle *style : {&theme.year, &theme.month, &theme.weekdays, &theme.dayNumbers, &theme.dayTexts,
                             &theme.caption, &theme.imprintName, &theme.imprintAddress, &theme.imprintTagline,
                             &theme.cardTitle, &theme.cardMessage, &theme.bookText, &theme.posterText})
        style->face = QString("Face %1").arg(shade);
    int blue = 0;
    for (QColor *fill : {&theme.backgroundColor, &theme.dateAreaColor, &theme.weekdayBarColor,
                         &theme.pictureBorderColor, &theme.messageBoxColor})
        *fill = QColor(shade, shade, ++blue);
    return theme;
}

class ReportLayouts : public testing::Test
{
protected:
    QImage print(const PagePlan &plan) { return renderPage(showcase.run(plan), {400, 400}); }

    Showcase showcase{plainPictures()};
};

} // namespace

TEST_F(ReportLayouts, EverySlotPrintsItsOwnPictureAsItWasCropped)
{
    for (const auto &[product, layouts] : productLayouts()) {
        for (const PageLayout &layout : layouts->all()) {
            showcase.changePages(product, [&](Page &page) { page.layout = layout.code; });
            Sheet sheet = showcase.run(showcase.preview(product));
            sheet.paper = {};
            const QImage page = renderPage(sheet, {200, 200});
            for (int slot = 0; slot < layout.slots.size(); ++slot) {
                SCOPED_TRACE(qPrintable(QString("%1, slot %2").arg(layout.reportName).arg(slot + 1)));
                const QRectF screen = layout.slots[slot];
                const QRectF paper = boxOfSlot(sheet.layout, slot);
                // The slot number serves as the picture number too, so pictures printed in swapped
                // slots fail here.
                EXPECT_GT(shareShowing(slot, paper, sheet, page), 0.4);

                // The middle of the wall's nine tiles touches no edge, yet must fill what the others leave.
                const bool isInner = QRectF({}, layout.page).adjusted(6, 6, -6, -6).contains(screen)
                                     && layout.reportName != "wallcalendare5";
                if (isInner) {
                    // Compares the shape on paper with that on screen: 4000 by 3000 against 80 by
                    // 60 gives 1.333 * 0.75 = 1. Another shape would cut the picture differently
                    // from the crop the user chose.
                    EXPECT_NEAR(paper.width() / paper.height() * screen.height() / screen.width(), 1, 0.01);
                }
                // Both directions count: a slot near the edge on screen must reach the edge of the
                // paper, and a slot away from it must not. The right side has a wider allowance, 5
                // against 2.
                EXPECT_EQ(paper.left() == 0, screen.left() <= 2);
                EXPECT_EQ(paper.top() == 0, screen.top() <= 2);
                EXPECT_EQ(paper.right() == sheet.layout.size.width(),
                          screen.right() >= layout.page.width() - 5);
            }
        }
    }
}

TEST_F(ReportLayouts, AThemeReachesEveryTextAndFill)
{
    // Fields that are exempt from the font check. Each alternative is tied to the start of the
    // expression, and the day fields to its end as well.
    static const QRegularExpression withoutRule(
        R"(^([np]mw|s(next|prev)month|days\.(su|m|t|w|th|f|s|name\d)$|watermarktext|cannualimages\.it_co|cwallimages\.wl_[ul][lr]txt))");
    const Theme theme = contrivedTheme(2);
    // Keyed by the objcode of an object, which tells which part of the theme has to colour it.
    const QMap<int, QColor> fills{{4, theme.backgroundColor},
                                  {5, theme.dateAreaColor},
                                  {6, theme.weekdayBarColor},
                                  {9, theme.pictureBorderColor}};

    // Taken by value, so setting the theme leaves the showcase's plans alone.
    for (PagePlan plan : showcase.everyLayout()) {
        if (!plan.styling)
            continue;
        SCOPED_TRACE(qPrintable(plan.layout));
        plan.styling->theme = theme;
        const Layout layout = showcase.run(plan).layout;
        EXPECT_EQ(layout.objects.first().fill, theme.backgroundColor);
        for (const LayoutObject &object : layout.objects) {
            if (object.objtype == ObjectType::Field && !object.expr.contains(withoutRule))
                EXPECT_EQ(object.fontface, theme.caption.face) << qPrintable(object.expr);
            else if (object.comment == "MESSAGEBOX")
                EXPECT_EQ(object.fill, theme.messageBoxColor);
            else
                EXPECT_EQ(object.fill, fills.value(object.objcode, object.fill));
        }
    }
}

TEST_F(ReportLayouts, EachOptionOfAThemeChangesThePagesThatHaveItsElement)
{
    // Prints the plan with a default theme, applies the change and prints again. The plan is a
    // copy, so no change leaks into the next check.
    const auto changes = [&](PagePlan plan, const Change<Theme> &change) {
        plan.styling->theme = {};
        const QImage before = print(plan);
        change(plan.styling->theme);
        return print(plan) != before;
    };
    // Builds a change that clears one flag. It shows an effect only if the default theme has that
    // flag set.
    const auto off = [](bool Theme::*option) { return [=](Theme &theme) { theme.*option = false; }; };

    for (const DatePageLayout &layout : datePageLayouts()) {
        const PagePlan plan = showcase.datePagePreview(layout.code);
        for (const auto option :
             {&Theme::showGrid, &Theme::showWeekdayBar, &Theme::showDateArea, &Theme::showAdjacentMonths})
            EXPECT_TRUE(changes(plan, off(option))) << qPrintable(plan.layout);
    }
    for (const auto &[product, layouts] : productLayouts()) {
        // The first layout of the product that does not bleed, where border and background have
        // room to show. Each product needs one, as the result is dereferenced.
        const auto inset = std::ranges::find(layouts->all(), false, &PageLayout::fullBleed);
        showcase.changePages(product, [&](Page &page) { page.layout = inset->code; });
        const PagePlan plan = showcase.preview(product);
        SCOPED_TRACE(qPrintable(plan.layout));
        EXPECT_TRUE(changes(plan, off(&Theme::showPictureBorder)));
        EXPECT_TRUE(changes(plan, [](Theme &theme) { theme.background = Theme::Background::None; }));
        EXPECT_TRUE(changes(plan, [](Theme &theme) {
            theme.background = Theme::Background::Picture;
            theme.backgroundPicture = "ProjectImages\\showcase9.jpg";
        }));
        // An equality and not a mere truth: the option must alter the annual page and must leave
        // the other products exactly as they were.
        EXPECT_EQ(changes(plan, off(&Theme::showWeekdayBar)), product == ProductId::Annual);
        EXPECT_EQ(changes(plan, off(&Theme::showMessageBox)), product == ProductId::Card);
    }
}

TEST_F(ReportLayouts, EachKindOfImprintPrintsDifferently)
{
    // The plan comes as a function because it has to be made after the imprint was changed; one
    // made earlier would not be sure to hold the new kind.
    const auto expectFourLooks = [&](ProductId product, const std::function<PagePlan()> &plan) {
        QList<QImage> seen;
        for (const auto kind :
             {Imprint::Kind::None, Imprint::Kind::Text, Imprint::Kind::Picture, Imprint::Kind::Both}) {
            showcase.changePages(product, [&](Page &page) { page.imprint.kind = kind; });
            const QImage page = print(plan());
            // Compares with all earlier looks, not just the last, so each of the four must differ
            // from every other.
            EXPECT_FALSE(seen.contains(page)) << qPrintable(plan().layout) << ' ' << char(kind);
            seen << page;
        }
    };
    expectFourLooks(ProductId::Annual, [&] { return showcase.preview(ProductId::Annual); });
    for (const DatePageLayout &layout : datePageLayouts())
        expectFourLooks(ProductId::Wall, [&] { return showcase.datePagePreview(layout.code); });
}

TEST(ReportLayoutDesigns, TextsKeepClearOfTheTrimAndNoTwoWallPagesAreAlike)
{
    constexpr double margin = 0.19 * layoutUnitsPerInch;
    QList<QList<LayoutObject>> wallPages;
    for (const Layout &layout : content::reportLayouts()) {
        SCOPED_TRACE(qPrintable(layout.name));
        const QRectF safe = QRectF({}, layout.size).adjusted(margin, margin, -margin, -margin);
        for (const LayoutObject &object : layout.objects) {
            // Only upright fields are held to the margin of 0.19 inch; turned ones are passed
            // over.
            if (object.objtype == ObjectType::Field && object.rotation == 0) {
                EXPECT_TRUE(safe.contains(object.box)) << qPrintable(object.expr);
            }
        }
        if (layout.name.startsWith("wall")) {
            // Compares the complete object lists, so two wall pages may share objects but not all
            // of them.
            EXPECT_FALSE(wallPages.contains(layout.objects));
            wallPages << layout.objects;
        }
    }
}

TEST(ReportLayoutDesigns, AWallPageLabelsItsCornersClearOfItsFramedPhotos)
{
    static const QRegularExpression corner(R"(^cwallimages\.wl_[ul][lr]txt$)");
    for (const PageLayout &page : wallLayouts().all()) {
        if (page.fullBleed)
            continue; // there the labels stand on the photo, on a plate of their own
        SCOPED_TRACE(qPrintable(page.reportName));
        // Builds the page straight from its table entry, so no lookup by report name is needed.
        const Layout layout = content::wallPage(page);
        for (const LayoutObject &label : layout.objects) {
            if (label.objtype != ObjectType::Field || !label.expr.contains(corner))
                continue;
            for (const LayoutObject &frame : layout.objects) {
                // Objcode 9 marks the picture border, the same number that the theme test ties to
                // the border colour.
                if (frame.objtype == ObjectType::Rectangle && frame.objcode == 9) {
                    // Rectangles that only share an edge do not intersect, so a label may touch a
                    // frame but not overlap it.
                    EXPECT_FALSE(label.box.intersects(frame.box)) << qPrintable(label.expr);
                }
            }
        }
    }
}

} // namespace tovalin::test
