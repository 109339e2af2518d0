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
    for (const auto &[id, built, ending] : pictures) {
        EXPECT_EQ(built, "ProjectImages\\A (1)_b_" + ending);
        EXPECT_TRUE(filesOf(id).claimsPicture("a (1)_B_" + ending.toUpper())) << ending;
        for (const char *other : {"A (1)_b 2_", "A (1)_b_copy_", "xA (1)_b_"})
            EXPECT_FALSE(filesOf(id).claimsPicture(other + ending)) << other << ending;
    }

    const std::pair<ProductId, QString> orders[] = {{Wall, "17.Trip.Pdf"},
                                                    {Annual, "annual.Trip.Pdf"},
                                                    {Card, "Trip.card.Pdf"},
                                                    {Poster, "Trip.poster.Pdf"}};
    for (const auto &[id, name] : orders) {
        EXPECT_EQ(filesOf(id, "Trip").orderFile(" 17 "), "..\\pdf\\" + name);
        EXPECT_TRUE(filesOf(id, "Trip").claimsOrderFile(name.toLower())) << name;
        EXPECT_FALSE(filesOf(id, "rip").claimsOrderFile(name)) << name;
    }
    EXPECT_TRUE(filesOf(Book, "Trip").claimsOrderFile(".Trip.Pdf"));
}

TEST(FileNames, NothingTypedCanLeaveItsFolder)
{
    for (const QString part : {"../x", "..\\x", "c:x", "a\nb", "a*"}) {
        EXPECT_THAT([&] { filesOf(Wall, part).slotPicture(1, 1); }, FailsNaming(part));
        EXPECT_THAT([&] { filesOf(Wall).orderFile(part); }, FailsNaming(part));
    }
    EXPECT_EQ(themePicture(" ../Up\\Here? "), "designs\\.._up_here_.jpg");

    // A refusal lists exactly the refused characters, on one line.
    const QStringList listed = unfitCharacters().split(QChar::Nbsp);
    EXPECT_EQ(listed.join(""), R"(/\:*?"<>|)");
    for (const QString &character : listed)
        EXPECT_FALSE(fitsFileName("a" + character)) << character;
}

TEST(FileNames, StoredPathsResolveWhateverTheirCase)
{
    const QTemporaryDir root;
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
    for (const auto &[stored, real] : cases)
        EXPECT_EQ(folders.resolve(stored), root.filePath(real));
    EXPECT_EQ(folders.resolve(" "), "");
}

} // namespace
} // namespace tovalin::test
