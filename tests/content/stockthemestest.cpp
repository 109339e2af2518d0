/*
 * Checks that the stock themes are complete, that their texts can be read, and that a refresh
 * respects what the user did to them. Readability is measured as a contrast ratio between a text's
 * colour and the colour behind it; for a background picture, extremesOf supplies the darkest and
 * lightest patches to compare with. The refresh test depends on the list of theme names kept in
 * the data folder, which tells a theme that was removed from one that is new.
 */
#include "content/themes/stockthemes.h"
#include "platform/core/files.h"
#include "support/installation/testinstallation.h"
#include "support/matchers.h"

#include <QFontDatabase>
#include <QImageReader>
#include <QSet>

#include <cmath>

namespace tovalin::test {
namespace {

/// What accessibility guidelines ask of small text.
constexpr double ReadableContrast = 4.5;

// Relative luminance, from 0 for black to 1 for white. The channels are converted from sRGB to
// linear light before they are weighted, because the stored values are not proportional to
// brightness.
double luminance(const QColor &color)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// The order of the colours does not matter, since the larger of the ratio and its inverse is
// taken. Black and white give 1.05 / 0.05 = 21, equal colours give 1.
double contrast(const QColor &a, const QColor &b)
{
    const double ratio = (luminance(a) + 0.05) / (luminance(b) + 0.05);
    return std::max(ratio, 1 / ratio);
}

/// The darkest and the lightest patch, each about the size of a caption's letter, of a background picture.
QList<QColor> extremesOf(const QString &path)
{
    QImageReader reader(path);
    EXPECT_GE(std::min(reader.size().width(), reader.size().height()), 2400) << path;
    // Scaling blends each patch into one pixel. A picture of 2400 by 2400 gives patches of 24 by
    // 24, so a lone dark or light pixel hardly counts.
    reader.setScaledSize({100, 100});
    const QImage patches = reader.read();
    QList<QColor> colors;
    // Walks the patches row by row: 250 is column 50 of row 2.
    for (int i = 0; i < 100 * 100; ++i)
        colors.append(patches.pixelColor(i % 100, i / 100));
    // Colours have no order of their own, so they are compared by their luminance.
    const auto [darkest, lightest] = std::ranges::minmax(colors, {}, luminance);
    return {darkest, lightest};
}

TEST(StockThemes, CoverEveryFilterAndEveryNameThatProjectsStartWith)
{
    TestInstallation installation;
    QSet<QString> categories;
    QSet<QString> colors;
    for (const Theme &theme : installation->themes().all()) {
        categories.insert(theme.category);
        colors.insert(theme.primaryColor);
        EXPECT_TRUE(QFontDatabase::hasFamily(theme.month.face) || theme.month.face == "Times New Roman")
            << theme.month.face;
    }
    // Holds in both directions: each category has a theme, and no theme has a category that is
    // missing from the list. The same goes for the colours below.
    EXPECT_THAT(categories, testing::UnorderedElementsAreArray(Theme::categories()));
    EXPECT_THAT(colors, testing::UnorderedElementsAreArray(Theme::primaryColors()));

    for (const char *name :
         {"Tuxedo",       "Soft Cream",   "Stripe Black",    "Black Speckle",  "Circles Gold",
          "Halloween 2",  "Snowflake",    "Soft Finish Tan", "Brick",          "Pool",
          "Grass",        "Golf",         "Circles Pink",    "Plaid Lavendar", "Birthday Balloons",
          "Girl Plaid",   "Boy Plaid",    "Checkers Blue 1", "Candy Cane",     "Easter 1",
          "Thanksgiving", "Church Cross", "Blue Sky 2",      "Star of David",  "Paw Print",
          "Stripe Gray",  "Cook Book"})
        EXPECT_TRUE(installation->themes().find(name)) << name;
}

TEST(StockThemes, KeepEveryTextReadableOnWhatLiesBehindIt)
{
    TestInstallation installation;
    for (const Theme &theme : installation->themes().all()) {
        SCOPED_TRACE(theme.name.toStdString());
        const auto expectReadable = [](const QList<TextStyle> &texts, const QColor &ground) {
            for (const TextStyle &text : texts)
                EXPECT_GE(contrast(text.color, ground), ReadableContrast)
                    << text.color.name() << ground.name();
        };

        // The plain background colour is checked even when the theme has a picture, whose two
        // extremes are then added to it.
        QList<QColor> grounds{theme.backgroundColor};
        if (theme.background == Theme::Background::Picture)
            grounds += extremesOf(installation->resolve(theme.backgroundPicture));
        for (const QColor &ground : grounds)
            expectReadable(
                {theme.year, theme.month, theme.caption, theme.cardTitle, theme.bookText, theme.posterText},
                ground);
        expectReadable({theme.weekdays}, theme.weekdayBarColor);
        expectReadable({theme.cardMessage}, theme.messageBoxColor);
        // The event colour is not a text style of its own, so it is wrapped in one that has only
        // its colour set.
        expectReadable({theme.dayNumbers,
                        theme.dayTexts,
                        {.color = theme.eventColor},
                        theme.imprintName,
                        theme.imprintAddress,
                        theme.imprintTagline},
                       theme.dateAreaColor);
        // Both colours may be readable on the date area and still look alike, hence this
        // comparison between the two.
        EXPECT_GE(contrast(theme.eventColor, theme.dayNumbers.color), 2)
            << "days with an event must stand out";
    }
}

// Covers a theme that was added, removed, renamed, resized or moved to another category. "Pool"
// and "Golf" are still on the list of offered names, so they must not come back although no theme
// bears those names now.
TEST(StockThemes, ARefreshAddsOnlyThoseNeverOffered)
{
    TestInstallation installation;
    const Themes themes = installation->themes();
    themes.add({.name = "Mine"});
    themes.remove(themes.find("Pool")->id);
    themes.update(themes.find("Golf")->id, [](Theme &theme) { theme.name = "Links"; });
    themes.update(themes.find("Tuxedo")->id, [](Theme &theme) { theme.month.size = 40; });
    themes.update(themes.find("Brick")->id, [](Theme &theme) { theme.category = "Other"; });
    themes.remove(themes.find("Walnut")->id);
    installation->purge();
    const QList<Theme> before = themes.all();

    // As if "Walnut" and "Brick" were new in this version, and the user had a "Brick" of their own.
    const QString offered = installation->folders().data() + "/stockthemes.txt";
    // With their names off the list, both themes count as never offered. "Walnut" was removed
    // above and must be added, while "Brick" still exists under that name and must be neither
    // doubled nor reset.
    writeFile(offered, readFile(offered).replace("Walnut\n", "").replace("Brick\n", ""));
    content::installThemes(*installation);

    QList<Theme> after = themes.all();
    // Takes the one expected newcomer out of the list, so that the rest can be compared with the
    // state before the refresh.
    EXPECT_EQ(after.removeIf([](const Theme &theme) { return theme.name == "Walnut"; }), 1);
    EXPECT_TRUE(after == before);
}

} // namespace
} // namespace tovalin::test
