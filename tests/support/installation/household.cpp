/*
 * Fills an installation with photos, import files and projects, and can strip the stock pictures
 * from one. addHousehold() sets the order: the photos come first because addUsedProject() copies
 * one of them into the projects, and the rows of the deleted project go last.
 */
#include "support/installation/household.h"

#include "common/data/projectfiles.h"
#include "platform/core/files.h"
#include "platform/table/tablefile.h"
#include "support/images.h"
#include "support/installation/testinstallation.h"

#include <QDirIterator>

namespace tovalin::test {

namespace {

void addPhotos(const QDir &folder)
{
    // Besides a landscape and a portrait picture there are two extremes, a strip of 1600 x 90 and
    // a speck of 3 x 2 pixels.
    folder.mkpath(".");
    quarters({900, 700}).save(folder.filePath("garden.jpg"));
    quarters({700, 1000}).save(folder.filePath("tower.jpg"));
    quarters({1600, 90}).save(folder.filePath("strip.png"));
    quarters({3, 2}).save(folder.filePath("speck.bmp"));
}

void addUsedProject(TestInstallation &installation, const Product &product, const QString &name)
{
    constexpr int pagesWithPicture = 3;

    installation.addProject(product.id, name);
    const QString photo = installation.root() + "/photos/garden.jpg";
    auto transaction = installation->begin();
    // A product with fewer than three pages gets a picture on each page; a longer one leaves its
    // later pages without.
    for (int number = 0; number < std::min(product.pageCount, pagesWithPicture); ++number) {
        // Slot 1 in the file name belongs to index 0 of the page's pictures.
        const QString picture = ProjectFiles(product, name).slotPicture(number, 1);
        QFile::copy(photo, installation->resolve(picture));
        installation->pages(product).update(name, number, [&](Page &page) { page.pictures[0] = picture; });
        installation->usedPictures(name).record(picture, photo);
    }
    installation->dayTexts().updateAll(name, [&](DayTexts &row) { row.days[4] = "Tea at " + name; });
    transaction.commit();
}

void addImports(const Folders &folders)
{
    // The 31 in the second date can only be a day, so the month comes first and Ann's birthday is
    // January 5.
    writeFile(folders.data() + "/myimport.csv", "01/05/2006,Ann's birthday\n07/31/2006,Wedding day\n");

    // Described with the current schema, so a change to DayTexts also changes the columns of this
    // old table.
    const FieldMap row =
        DayTexts::schema.describe({.project = "Family", .month = 3, .days = {"From before"}});
    QDir(folders.root()).mkdir("old");
    writeTable(folders.root() + "/old/cdata.dbf", {row.fields(), {row.record()}});
}

} // namespace

QString householdProject(ProductId product)
{
    // In the order of ProductId.
    constexpr std::array names{"Family", "Year", "Desk", "Party", "Family_Album", "Fam"};
    // A value beyond the last name throws instead of reading past the array.
    return names.at(std::size_t(product));
}

void addHousehold(TestInstallation &installation)
{
    const QString photos = installation.root() + "/photos";
    addPhotos(photos);
    installation->setLastPictureFolder(photos);
    addImports(installation->folders());

    // Added before the other projects and removed after them, so its rows are deleted from tables
    // that already hold later ones.
    installation.addProject(ProductId::Wall, "Deleted");
    addUsedProject(installation, Product::of(ProductId::Wall), "Family 2");
    for (const Product &product : Product::all())
        addUsedProject(installation, product, householdProject(product.id));
    removeProjectRows(*installation, "Deleted");
}

void removeStockPictures(const QString &root)
{
    QDirIterator pictures(Folders(root).sources(), {"*.jpg", "*.gif", "*.bmp", "*.png", "*.ico"}, QDir::Files,
                          QDirIterator::Subdirectories);
    while (pictures.hasNext()) {
        // Pictures in a project's own picture folder stay. Just the immediate parent is compared,
        // so a file in a subfolder of such a folder would still be removed.
        if (const QFileInfo picture = pictures.nextFileInfo();
            picture.dir().dirName() != ProjectFiles::pictureFolder)
            removeFile(picture.filePath());
    }
}

} // namespace tovalin::test
