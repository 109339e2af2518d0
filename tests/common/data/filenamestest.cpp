/*
 * Pins down how names become files: the pictures and orders of each product, the characters that
 * are refused, and the translation between stored paths and real ones. Stored paths use
 * backslashes and may differ in case from the disk, so resolving has to search for the real
 * spelling. Storing goes the other way and keeps paths inside the installation relative, which
 * lets a copied installation find its files. The path tests build small folder trees in temporary
 * folders that last as long as the test.
 */
#include "common/data/folders.h"
#include "common/data/product.h"
#include "common/data/projectfiles.h"
#include "platform/core/files.h"
#include "support/matchers.h"

#include <QDir>
#include <QTemporaryDir>

namespace tovalin::test {
namespace {

using enum ProductId;

// The default project has brackets, an underscore and a trailing space, which would upset a
// careless pattern match. The space is dropped from the file names.
ProjectFiles filesOf(ProductId id, const QString &project = "A (1)_b ")
{
    return {Product::of(id), project};
}

TEST(FileNames, EachProductBuildsAndClaimsItsOwnForms)
{
    const std::tuple<ProductId, QString, QString> pictures[] = {
        {Wall, filesOf(Wall).slotPicture(0, 9), " 0Image09.jpg"},
        {Wall, workingCopy(filesOf(Wall).slotPicture(13, 1)), "13Image01orig.jpg"},
        {Wall, filesOf(Wall).imprintPicture(3), "03CoImage.jpg"},
        {Wall, filesOf(Wall).dayPicture(12, 37), "12DayImage37.jpg"},
        {Wall, filesOf(Wall).counterpart("ProjectImages\\My_Trip_ 0Image02.jpg"), " 0Image02.jpg"},
        {CdCase, filesOf(CdCase).slotPicture(0, 1), "00Image01.jpg"},
        {Annual, filesOf(Annual).imprintPicture(0), "CoImage.jpg"},
        {Card, filesOf(Card).slotPicture(0, 8), "Image08.jpg"},
        {Book, filesOf(Book).slotPicture(7, 2), "7_Image02.jpg"},
        {Book, filesOf(Book).slotPicture(20, 2), "20_Image02.jpg"},
    };
    // Each name is tested both ways: built from the project, and recognised as the project's own
    // when its case differs.
    for (const auto &[id, built, ending] : pictures) {
        EXPECT_EQ(built, "ProjectImages\\A (1)_b_" + ending);
        EXPECT_TRUE(filesOf(id).claimsPicture("a (1)_B_" + ending.toUpper())) << ending;
        // These belong to projects whose names merely contain or extend this one, and claiming
        // them would mix up the files of two projects.
        for (const char *other : {"A (1)_b 2_", "A (1)_b_copy_", "xA (1)_b_"})
            EXPECT_FALSE(filesOf(id).claimsPicture(other + ending)) << other << ending;
    }

    const std::pair<ProductId, QString> orders[] = {{Wall, "17.Trip.Pdf"},
                                                    {Annual, "annual.Trip.Pdf"},
                                                    {Card, "Trip.card.Pdf"},
                                                    {Poster, "Trip.poster.Pdf"}};
    for (const auto &[id, name] : orders) {
        // The order number is trimmed and used for wall calendars; the other three products here
        // leave it out of the name.
        EXPECT_EQ(filesOf(id, "Trip").orderFile(" 17 "), "..\\pdf\\" + name);
        EXPECT_TRUE(filesOf(id, "Trip").claimsOrderFile(name.toLower())) << name;
        // The name rip is the end of Trip, so this fails if only the end of the file name is
        // compared.
        EXPECT_FALSE(filesOf(id, "rip").claimsOrderFile(name)) << name;
    }
    // A book's order file is claimed even with nothing before the first dot.
    EXPECT_TRUE(filesOf(Book, "Trip").claimsOrderFile(".Trip.Pdf"));
}

TEST(FileNames, NothingTypedCanLeaveItsFolder)
{
    // Each part is tried both as a project name and as an order number, as both end up in a path.
    for (const QString part : {"../x", "..\\x", "c:x", "a\nb", "a*"}) {
        EXPECT_THAT([&] { filesOf(Wall, part).slotPicture(1, 1); }, FailsNaming(part));
        EXPECT_THAT([&] { filesOf(Wall).orderFile(part); }, FailsNaming(part));
    }
    // Theme names are converted instead of refused: outer spaces go, letters become small, and
    // slashes and the question mark turn into underscores. The dots may stay, since without a
    // separator they lead nowhere.
    EXPECT_EQ(themePicture(" ../Up\\Here? "), "designs\\.._up_here_.jpg");

    // A refusal lists exactly the refused characters, on one line.
    const QStringList listed = unfitCharacters().split(QChar::Nbsp);
    // Joining the pieces must give back the characters alone, so nothing but non-breaking spaces
    // may stand between them.
    EXPECT_EQ(listed.join(""), R"(/\:*?"<>|)");
    for (const QString &character : listed)
        EXPECT_FALSE(fitsFileName("a" + character)) << character;
}

TEST(FileNames, StoredPathsResolveWhateverTheirCase)
{
    const QTemporaryDir root;
    // The last name contains a backslash and ends in a space, both of which are legal in a file
    // name on Unix-like systems.
    for (const QString file :
         {"sources/Images/Card Layouts/CARD100.GIF", "data/MyImport.csv", "odd\\name "}) {
        QDir().mkpath(QFileInfo(root.filePath(file)).path());
        writeFile(root.filePath(file), {});
    }

    const std::pair<QString, QString> cases[] = {
        {"images\\card layouts\\card100.gif ", "sources/Images/Card Layouts/CARD100.GIF"},
        {"IMAGES\\New File.jpg", "sources/Images/New File.jpg"},
        {"myimport.csv", "data/MyImport.csv"},
        {"absent.gif", "sources/absent.gif"},
        {"..\\pdf\\1.Trip.Pdf", "pdf/1.Trip.Pdf"},
        {root.filePath("odd\\name "), "odd\\name "},
    };
    const Folders folders(root.path());
    // A missing file still gets the real spelling of its folder, so images becomes Images while
    // New File.jpg stays as written. A name found in neither place is put under sources, and a
    // full path that exists is taken literally, backslash and space included.
    for (const auto &[stored, real] : cases)
        EXPECT_EQ(folders.resolve(stored), root.filePath(real));
    // A blank path must stay empty; resolved like the others, it would name a folder.
    EXPECT_EQ(folders.resolve(" "), "");
}

TEST(FileNames, PathsInTheInstallationAreStoredSoThatACopyFindsThem)
{
    const QTemporaryDir place;
    // The folder of the installation has spaces and an umlaut, and the tree below also has a
    // sibling whose path starts with the same text, followed by " old". That sibling must not be
    // taken for a part of the installation.
    const QString root = place.filePath("Familie Müller/Tovalin Kopie 2"), outside = place.filePath("Fotos");
    for (const QString &file :
         {root + "/sources/sample images/Misty Ridges.jpg", root + "/photos/Strand.jpg",
          root + "/sources/odd\\name", root + " old/sources/a.jpg", outside + "/Strand.jpg"}) {
        QDir().mkpath(QFileInfo(file).path());
        writeFile(file, {});
    }

    const Folders folders(root);
    const std::pair<QString, QString> cases[] = {
        {root + "/sources/sample images/Misty Ridges.jpg", "sample images\\Misty Ridges.jpg"},
        {root + "/sources/sample images", "sample images"},
        {root, ".."}, // the installation's own folder, as a folder of photos
        {root + "/photos/Strand.jpg", "..\\photos\\Strand.jpg"},
        {outside + "/Strand.jpg", outside + "/Strand.jpg"},
        {root + " old/sources/a.jpg", root + " old/sources/a.jpg"},
        {root + "/sources/odd\\name", root + "/sources/odd\\name"},
    };
    // Storing and resolving must undo each other. This is why the file odd\name keeps its full
    // path: in a relative one, its backslash would be read as a separator.
    for (const auto &[real, stored] : cases) {
        EXPECT_EQ(folders.storedPath(real), stored);
        EXPECT_EQ(folders.resolve(stored), real);
    }

    // Rows of an installation that was copied and then removed: their full paths are found in the copy.
    const QString copy = place.filePath("Sicherung für Oma/Tovalin");
    // Only the parent is created, because the rename needs the target itself to be absent.
    QDir().mkpath(QFileInfo(copy).path());
    ASSERT_TRUE(QDir().rename(root, copy));
    const Folders copied(copy);
    // An old full path is matched by its part after sources, provided that the copy has such a
    // file. Gone.jpg is not there and Strand.jpg lies outside sources, so both come back
    // unchanged. Where sources occurs twice, the later one leads to the match here.
    const std::pair<QString, QString> moved[] = {
        {root + "/sources/sample images/Misty Ridges.jpg", copy + "/sources/sample images/Misty Ridges.jpg"},
        {root + "\\SOURCES\\Sample Images\\misty ridges.jpg ",
         copy + "/sources/sample images/Misty Ridges.jpg"},
        {root + "/sources/sample images", copy + "/sources/sample images"},
        {"..", copy},
        {"/elsewhere/sources/tovalin/sources/sample images", copy + "/sources/sample images"},
        {root + "/sources/sample images/Gone.jpg", root + "/sources/sample images/Gone.jpg"},
        {root + "/photos/Strand.jpg", root + "/photos/Strand.jpg"},
        {"sample images\\Misty Ridges.jpg", copy + "/sources/sample images/Misty Ridges.jpg"},
    };
    for (const auto &[stored, real] : moved)
        EXPECT_EQ(copied.resolve(stored), real) << stored;
}

} // namespace
} // namespace tovalin::test
