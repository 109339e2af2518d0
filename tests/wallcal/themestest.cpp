/*
 * Swaps the theme library for five known themes, then works the designer's theme controls and
 * checks the list, the theme name stored on the page and the colours painted. A page refers to its
 * theme by name, so a deleted theme makes itself felt when the page is next painted. The tests
 * begin on September with Tuxedo, which makes black the starting background.
 */
#include "walldesignertest.h"

#include "platform/report/pageimage.h"
#include "printing/pages.h"
#include "support/driving/previews.h"

#include <QAbstractButton>

using namespace testing;

namespace tovalin::test {
namespace {

/// A small library of its own, so that the tests do not depend on the themes that ship.
class WallThemes : public WallDesignerTest
{
protected:
    void SetUp() override
    {
        // The base goes first because the lines after it need the installation. Removing and
        // adding share one transaction that is committed last. One theme has to be called Tuxedo,
        // the name the pages start out with.
        WallDesignerTest::SetUp();
        auto transaction = installation->begin();
        for (const Theme &theme : themes().all())
            themes().remove(theme.id);
        themes().add({.name = "Tuxedo",
                      .category = "Favorite",
                      .primaryColor = "Black",
                      .backgroundColor = Qt::black});
        themes().add({.name = "Tuxedo 2"});
        themes().add(
            {.name = "Rose", .category = "Baby", .primaryColor = "Red", .backgroundColor = Qt::magenta});
        themes().add(
            {.name = "Brick", .category = "Other", .primaryColor = "Red", .backgroundColor = Qt::red});
        themes().add(
            {.name = "White Tuxedo", .background = Theme::Background::None, .showWeekdayBar = false});
        transaction.commit();
    }

    Themes themes() { return installation->themes(); }
    QStringList listed() { return itemsOf(designer(), "themeList"); }
    QColor background() { return colorAt("canvas", {3, 30}); }
};

TEST_F(WallThemes, PaintThePageWithColourPictureOrNothing)
{
    quarters({400, 400}).save(installation->resolve("designs\\quarters.jpg"));
    themes().add({.name = "Quarters",
                  .background = Theme::Background::Picture,
                  .backgroundPicture = "designs\\quarters.jpg",
                  .weekdayBarColor = Qt::cyan,
                  .dateAreaColor = Qt::yellow});
    const QColor slate(52, 74, 104);
    themes().add({.name = "Lost",
                  .background = Theme::Background::Picture,
                  .backgroundColor = slate,
                  .backgroundPicture = "designs\\lost.jpg"});
    const QPoint onWeekdayBar(19, 57);

    EXPECT_EQ(background(), Qt::black);
    chooseTheme(designer(), "Quarters");
    EXPECT_EQ(page(september).theme, "Quarters");
    // JPEG shifts colours a little, so this asks for clearly more red than blue instead of an
    // exact value.
    EXPECT_GT(background().red() - background().blue(), 150);
    EXPECT_EQ(colorAt("dateStrip", onWeekdayBar), Qt::cyan);
    EXPECT_EQ(colorAt("dateStrip", {50, 110}), Qt::yellow);

    chooseTheme(designer(), "White Tuxedo");
    EXPECT_EQ(background(), Qt::white);
    EXPECT_EQ(colorAt("dateStrip", onWeekdayBar), Qt::white);

    // A picture that has gone missing leaves the theme's colour, on screen as in the preview and the order.
    chooseTheme(designer(), "Lost");
    EXPECT_EQ(background(), slate);
    const QPoint corner(3, 3);
    const Sheet previewed = previewedFrom(designer(), "printwallcalendar", "previewPhotoPage").value(0);
    EXPECT_EQ(renderPage(previewed, {400, 300}).pixelColor(corner), slate);
    // Index 1 is the second sheet, the picture side of the page edited above.
    const Sheet ordered =
        runLayout(*installation, orderPages(*installation, OrderKind::Wall, "Family").at(1));
    EXPECT_EQ(renderPage(ordered, {400, 300}).pixelColor(corner), slate);
}

TEST_F(WallThemes, AColourAppliesItsFirstThemeButACategoryOnlyFilters)
{
    openTab(designer(), "Themes");
    // Red lists two themes by name and applies the first, Brick, although Rose was added earlier.
    // Teal matches none, so the page keeps Brick.
    click(designer(), "Red");
    EXPECT_THAT(listed(), ElementsAre("Brick", "Rose"));
    EXPECT_EQ(page(september).theme, "Brick");
    click(designer(), "Teal");
    EXPECT_THAT(listed(), IsEmpty());

    pick(designer(), "themeCategory", "Baby");
    EXPECT_THAT(listed(), ElementsAre("Rose"));
    EXPECT_TRUE(control<QAbstractButton>(designer(), "colorAll").isChecked());
    // Rose is listed but the page uses Brick, so nothing is highlighted and Delete has nothing to
    // ask about.
    click(designer(), "Delete");
    EXPECT_THAT(desktop.takeMessages(), IsEmpty()) << "no theme is highlighted";
    EXPECT_EQ(page(september).theme, "Brick");

    click(designer(), "colorAll");
    // The two themes added without a primary colour are absent here; opening October brings back
    // all five.
    EXPECT_THAT(listed(), ElementsAre("Brick", "Rose", "Tuxedo"));
    EXPECT_EQ(textOf(designer(), "themeCategory"), "All");
    openTab(designer(), "Oct");
    EXPECT_THAT(listed(), SizeIs(5));
    EXPECT_EQ(highlighted(designer(), "themeList"), "Tuxedo");
}

TEST_F(WallThemes, UndoReturnsToTheThemeAtEntryOnThisPageAlone)
{
    chooseTheme(designer(), "Brick");
    chooseTheme(designer(), "Rose");
    click(designer(), "Apply to All");
    EXPECT_THAT(pages().all("Family"), Each(testing::Field(&Page::theme, "Rose")));

    // Red puts Brick on September. Undo then passes over both Brick and Rose to Tuxedo, the theme
    // on entry, while the "Cov" page stays magenta from Rose.
    click(designer(), "Red");
    click(designer(), "Undo");
    EXPECT_EQ(page(september).theme, "Tuxedo");
    EXPECT_EQ(background(), Qt::black);
    openTab(designer(), "Cov");
    EXPECT_EQ(background(), Qt::magenta);
}

TEST_F(WallThemes, DeletingSparesProtectedThemesAndThePagesThatNameIt)
{
    chooseTheme(designer(), "Tuxedo 2");
    click(designer(), "Delete");
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());

    chooseTheme(designer(), "White Tuxedo");
    // Answers are used in order: the first Delete is declined, the second confirmed. Five themes
    // after the first also prove that Tuxedo 2 was spared above.
    desktop.answers = {false, true};
    click(designer(), "Delete");
    EXPECT_THAT(listed(), SizeIs(5));
    click(designer(), "Delete");
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre("Delete theme, are you sure?", _));
    EXPECT_EQ(highlighted(designer(), "themeList"), "Tuxedo 2");

    openTab(designer(), "Sep");
    click(designer(), "Undo");
    // The page keeps the deleted name. No theme answers to it, so the black of Tuxedo is painted
    // instead of white.
    EXPECT_EQ(page(september).theme, "White Tuxedo");
    EXPECT_EQ(background(), Qt::black) << "painted with the default, as it will print";
}

TEST_F(WallThemes, ADayNumberColourGoesIntoTheThemeOfThePageOnScreen)
{
    chooseTheme(designer(), "Rose");
    // This filter lists Brick and not Rose, so a colour that followed the list instead of the page
    // would land in Brick. No colour is queued for the first click, which therefore changes
    // nothing.
    pick(designer(), "themeCategory", "Other");
    click(designer(), "dayNumbers");
    EXPECT_EQ(themes().find("Rose")->dayNumbers.color, Qt::black) << "cancelled";

    desktop.colors = {QColor(10, 20, 30)};
    click(designer(), "dayNumbers");
    EXPECT_EQ(themes().find("Rose")->dayNumbers.color, QColor(10, 20, 30));
    EXPECT_EQ(themes().find("Brick")->dayNumbers.color, Qt::black);
}

} // namespace
} // namespace tovalin::test
