/*
 * Tests the installation as a whole against its tables on disk: what a start resets or refuses,
 * how the picture folder is remembered, and how themes are stored and found. Changes go through
 * the installation's own objects, and the raw rows are then read back, so the stored form is
 * checked as well as the values. The first test closes the installation before it touches the
 * files and then opens it again, since the work under test happens at the start.
 */
#include "platform/core/files.h"
#include "support/installation/testinstallation.h"
#include "support/matchers.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace tovalin::test {
namespace {

TEST(Installation, AStartEmptiesTheScratchTablesAndCreatesNoOther)
{
    TestInstallation installation;
    const QString data = installation->folders().data();
    installation.addProject(ProductId::Wall, "Family");
    // Puts entries into the scratch tables, so that finding them empty later means something.
    installation->checkLists().refill(CheckList::DesignerProjects);
    installation.close();

    // One scratch table is missing and another is unreadable. A start must replace both, and empty
    // the third, which is intact.
    removeFile(data + "/tcaldata.dbf");
    writeFile(data + "/tdateset.dbf", "garbage");
    installation.reopen();
    for (const char *table : {"tcaldata", "ucaldata", "tdateset"})
        EXPECT_THAT(installation.rowsOnDisk(table), testing::IsEmpty()) << table;

    // This table is not a scratch table, so its loss must stop the start with an error. Creating
    // an empty one would hide that data is gone.
    removeFile(data + "/tcaldata2.dbf");
    EXPECT_THAT([&] { installation.reopen(); }, FailsNaming("tcaldata2.dbf"));
    EXPECT_FALSE(QFile::exists(data + "/tcaldata2.dbf"));
}

TEST(Installation, ThePictureFolderStartsAtTheSamples)
{
    TestInstallation installation;
    EXPECT_EQ(installation.rowsOnDisk("packrat").value(0),
              (QVariantMap{{"misc", "208"}, {"email", ""}, {"lastfolder", "mvdefault"}, {"printhol", true}}));

    const QString samples = installation->folders().sources() + "/sample images";
    // Asking for the folder also replaces the initial entry in the table, as the next line shows.
    // The stored path is relative to sources.
    EXPECT_EQ(installation->lastPictureFolder(), samples);
    EXPECT_EQ(installation.rowsOnDisk("packrat").value(0)["lastfolder"], "sample images");

    // A folder that does not exist is kept as it is, in full, as it lies outside the installation.
    installation->setLastPictureFolder("/gone");
    EXPECT_EQ(installation->lastPictureFolder(), "/gone");
    EXPECT_EQ(installation.rowsOnDisk("packrat").value(0)["lastfolder"], "/gone");

    // A folder of the installation that is named like the placeholder is no placeholder.
    const QString own = installation->folders().sources() + "/mvdefault scans";
    QDir().mkpath(own);
    installation->setLastPictureFolder(own);
    EXPECT_EQ(installation->lastPictureFolder(), own);
}

TEST(Installation, AServiceThatIsNotSetHasNoPages)
{
    // Only the card site is set, so asking for the book site must raise an error and not return an
    // incomplete address.
    const Service service{.cardSite = "https://cards.example.com"};
    EXPECT_EQ(service.address(Site::Card, "pricing.htm"), QUrl("https://cards.example.com/pricing.htm"));
    EXPECT_THAT([&] { service.address(Site::Book); }, FailsNaming("print service"));
}

TEST(Themes, ANewThemeIsCompleteAndAnEditStoresOnlyItsOwnFields)
{
    TestInstallation installation;
    const ThemeId id = installation->themes().add();
    // The complete row is kept from before the edit. The changed fields are then written over it,
    // so the final comparison also catches a column that should have stayed the same.
    QVariantMap expected = installation.rowsOnDisk("csettings").last();
    const QVariantMap someDefaults{{"themename", ""},       {"bordertypa", 1},  {"bordertypb", 0},
                                   {"cardmesst", "Tahoma"}, {"meventstyl", 0},  {"monthstyle", 1},
                                   {"gridred", 192},        {"postertexs", 26}, {"headerbar", true},
                                   {"prevon", 1},           {"prevoff", 0},     {"aevntred", 0}};
    EXPECT_EQ(expected.size(), 104 + 22);
    for (const auto &[name, value] : someDefaults.asKeyValueRange())
        EXPECT_EQ(expected.value(name), value) << name;

    installation->themes().update(id, [](Theme &theme) {
        theme.background = Theme::Background::None;
        theme.showWeekdayBar = false;
        theme.dayTexts = {"Lato", 7, TextStyle::Italic, {1, 2, 3}};
    });

    // Some choices are spread over several columns. Having no background clears bordertypa and
    // sets bordertypc, and hiding the weekday bar clears weekdaybar and sets weekdayba2. Italic is
    // stored as 2, and a colour as three columns.
    expected.insert({{"bordertypa", 0},
                     {"bordertypc", 1},
                     {"weekdaybar", 0},
                     {"weekdayba2", 1},
                     {"meventfont", "Lato"},
                     {"meventsize", 7},
                     {"meventstyl", 2},
                     {"meventred", 1},
                     {"meventgree", 2},
                     {"meventblue", 3}});
    EXPECT_EQ(installation.rowsOnDisk("csettings").last(), expected);
    EXPECT_EQ(installation->themes().get(id).background, Theme::Background::None);
    EXPECT_FALSE(installation->themes().get(id).showWeekdayBar);
}

TEST(Themes, APageWhoseThemeIsGoneFallsBack)
{
    TestInstallation installation;
    const Themes themes = installation->themes();
    const Product &cdCase = Product::of(ProductId::CdCase);
    themes.add(); // nameless
    // Two themes get the same name, and the first must win wherever that name is looked up.
    const ThemeId first = themes.add({.name = "00"});
    themes.add({.name = "00"});

    // The nameless theme comes before it in the list, so the first theme with a name is at index
    // 1.
    EXPECT_EQ(themes.all()[1].id, first);
    EXPECT_EQ(themes.forPage(cdCase, "Tuxedo ").name, "Tuxedo");
    // Trailing spaces are ignored but case is not, so tuxedo is unknown and the page gets Soft
    // Cream instead.
    EXPECT_EQ(themes.forPage(cdCase, "tuxedo").name, "Soft Cream");

    const ThemeId softCream = themes.find("Soft Cream")->id;
    themes.remove(softCream);
    // With Soft Cream gone as well, the first named theme is used. The nameless one is passed
    // over, although it is ahead in the list.
    EXPECT_EQ(themes.forPage(cdCase, "Soft Cream").id, first);
    // The id outlives its theme, and an update through it must fail instead of changing another
    // row.
    EXPECT_THAT([&] { themes.update(softCream, [](Theme &) {}); }, FailsNaming("deleted"));
}

} // namespace
} // namespace tovalin::test
