/*
 * Each test designs a project, reopens it after a restart, records what its designer shows and
 * orders it. It then moves the installation and expects the same pages, picture lists and printed
 * file from the new place. The steps shared by the wall calendar and the card lie in Backup, and a
 * Seen taken before the move is the measure for the one taken after it. The order matters: the
 * first look and order must be done, and the desktop's messages taken, before the move.
 */
#include "journey.h"

#include "platform/core/files.h"
#include "support/folders.h"
#include "support/pdf.h"

#include <QDir>

using namespace testing;

namespace tovalin::test {
namespace {

const QString ownTheme = "Smith Meadow";
const QString samples = "sample images";
// Relative to the installation and with a backslash, just as the theme has to store it. The tests
// pass it through resolve() wherever a real file is needed.
const QString themePicture = "sample images\\Misty Ridges.jpg";
const QStringList tabs{"Cov", "Jan"};

// Drops the folders, so that lists taken before and after the move can be equal although their
// full paths differ.
QStringList namesOf(const QStringList &files)
{
    QStringList names;
    for (const QString &file : files)
        names << QFileInfo(file).fileName();
    return names;
}

/// What a family sees of its project, before and after it moves the installation.
struct Seen {
    // Keyed by the tab's name, which is empty for a product without tabs.
    QMap<QString, QImage> pages; ///< the canvas on each tab
    // Names without folders, in the order shown; unused stays empty if the designer has no
    // "hideUsed" button.
    QStringList listed, unused;
};

/// The README's backup, done as a family that moves to a new computer would: the installation is copied to a
/// folder whose path holds blanks and accented letters, and the original is removed.
class Backup : public Journey
{
protected:
    using Journey::Journey;

    /// Changes a theme's picture in its editor to one of the samples.
    void pickSample(QWidget &designer, const QString &theme, const QString &editor, const QString &picture)
    {
        // The "editTheme" button is told no theme, so the one to change has to be chosen first.
        chooseTheme(designer, theme);
        inModal([&] { click(designer, "editTheme"); }, editor,
                [&](QWidget &window) {
                    click(window, "backgroundImage");
                    // The path has to be in place before "selectImage" is clicked, as that click
                    // asks for the file.
                    desktop.paths = {installation->resolve(picture)};
                    click(window, "selectImage");
                    photograph(window, "theme-from-samples");
                    click(window, "close");
                });
    }

    // An empty name in tabs means the page already shown: no tab is opened, its image is kept
    // under the empty key, and its photograph is called "page".
    Seen look(QWidget &designer, const QStringList &tabs)
    {
        Seen seen;
        for (const QString &tab : tabs) {
            if (!tab.isEmpty())
                openTab(designer, tab);
            seen.pages[tab] = control(designer, "canvas").grab().toImage();
            photograph(designer, tab.isEmpty() ? "page" : tab);
        }
        seen.listed = namesOf(listedPictures(designer));
        // Not every designer needs this button, and findChild() gives null without it. "showAll"
        // afterwards undoes the filter, so that later steps find the whole list again.
        if (QWidget *hide = designer.findChild<QWidget *>("hideUsed")) {
            click(*hide);
            seen.unused = namesOf(listedPictures(designer));
            click(designer, "showAll");
        }
        return seen;
    }

    // Pages may differ by less than sameLook, but the names must match exactly and in the same
    // order. Messages left over from earlier steps would fail the last check, so the tests take
    // them before the move.
    void expectSeenAgain(const Seen &after, const Seen &before)
    {
        for (const auto &[tab, page] : before.pages.asKeyValueRange())
            EXPECT_LT(worstDifference(after.pages.value(tab), page), sameLook) << tab.toStdString();
        EXPECT_EQ(after.listed, before.listed);
        EXPECT_EQ(after.unused, before.unused);
        EXPECT_THAT(desktop.takeMessageTexts(), IsEmpty());
    }

    /// Every page of the order file printed after the move looks as it did before.
    static void expectPrintedAgain(const QString &after, const QString &before)
    {
        // The parameters come in the other order: first is the file printed before the move,
        // second the one after it.
        const Pdf first(before, PracticeService::pdfPassword), second(after, PracticeService::pdfPassword);
        // Stops here on different counts, as the loop would otherwise ask the second file for
        // pages it may not have.
        ASSERT_EQ(second.pageCount(), first.pageCount());
        for (int page = 1; page <= first.pageCount(); ++page) {
            // Pages count from 1 and the sizes from 0. The earlier page is then drawn at the size
            // of this image, so that the two can be compared point by point.
            const QImage printed = second.image(page, second.pageSizes().at(page - 1).toSize());
            EXPECT_LT(worstDifference(printed, first.image(page, printed.size())), sameLook)
                << "page " << page;
        }
    }
};

class WallBackup : public Backup
{
protected:
    WallBackup()
        : Backup(wallRoute.named("backup-wall"))
    {
    }

    /// A theme of their own, whose picture they later change to one of the samples.
    void makeTheme(QWidget &designer)
    {
        // The theme is first saved with a photo from realPhotos() and only then given the sample,
        // so the stored path is the result of a change and not of the creation.
        openTab(designer, "Themes");
        inModal([&] { click(designer, "New"); }, "templateselector",
                [&](QWidget &editor) {
                    type(editor, "themeName", ownTheme);
                    click(editor, "backgroundImage");
                    desktop.paths = {realPhotos().at(1)};
                    click(editor, "selectImage");
                    click(editor, "close");
                });
        pickSample(designer, ownTheme, "templateselector", themePicture);
    }

    // Browsing to the samples comes first, because slots and imprint are filled from the folder
    // listed; the test later expects every stored source to begin with that folder.
    void design(QWidget &designer)
    {
        browseTo(designer, desktop, installation->resolve(samples));
        makeTheme(designer);
        // Handed from tab to tab, so that "Jan" goes on after the pictures used on "Cov" and does
        // not start again at the first.
        int next = 0;
        for (const QString &tab : tabs) {
            openTab(designer, tab);
            chooseTheme(designer, ownTheme);
            chooseLayout(designer, "A1");
            next = fillSlots(designer, designer, next);
            type(designer, "caption", "At Grandma's " + tab + '\n');
        }
        openTab(designer, "Imprint Info");
        click(designer, "Text and Image");
        placePicture(designer, listedPictures(designer).last(), control(designer, "imprintSlot"));

        openTab(designer, "Jan");
        inDayPictures(designer, "January 6", [&](QWidget &dialog) {
            click(dialog, "currentFolder");
            // Index 4 is the fifth picture listed; the test expects twelve in this folder.
            dragPicture(dialog, listedPictures(dialog).at(4), control(dialog, "pictureView"));
            zoomToCover(dialog);
            click(dialog, "Save");
        });
    }

    // Opens the date editor, turns to January's pictures and runs the steps on the dialog inside
    // it. The steps have to finish with the dialog themselves: design() clicks "Save",
    // currentFolder() "cancelPicture".
    void inDayPictures(QWidget &designer, const QString &day, const Steps &steps)
    {
        inModal([&] { click(designer, "editDates"); }, "editdates1",
                [&](QWidget &editor) {
                    openTab(editor, "Edit Date Pictures");
                    openTab(editor, "Jan");
                    click(editor, day);
                    steps(control(editor, "imagedaypics"));
                });
    }

    /// The day-picture dialog's "Current" folder.
    QStringList currentFolder(QWidget &designer)
    {
        // Uses January 13, a day to which design() gives no picture, and cancels, since it only
        // wants to read the list.
        QStringList listed;
        inDayPictures(designer, "January 13", [&](QWidget &dialog) {
            click(dialog, "currentFolder");
            listed = namesOf(listedPictures(dialog));
            click(dialog, "cancelPicture");
        });
        return listed;
    }

    /// The sources of the project's pictures, as stored.
    QStringList usedSources()
    {
        // One entry for each row, duplicates included. The blanks around a stored value are
        // trimmed, as they would spoil the comparisons with whole paths.
        QStringList sources;
        for (const QVariantMap &row : installation.rowsOnDisk("simages"))
            sources << row.value("wl_imgloc").toString().trimmed();
        return sources;
    }
};

class CardBackup : public Backup
{
protected:
    CardBackup()
        : Backup(cardRoute.named("backup-card"))
    {
    }
};

TEST_F(WallBackup, ACopyOfTheInstallationShowsAndPrintsWhatTheOriginalDid)
{
    createProject("Smith 2027", {}, [&](QWidget &designer) { design(designer); });
    Seen before;
    QStringList currentBefore;
    // From here on the project is read back from disk, so the state to compare with is the stored
    // one and not what the designer still held in memory.
    restart();
    reopenProject([&](QWidget &designer) {
        before = look(designer, tabs);
        currentBefore = currentFolder(designer);
        order(designer, "order", "100500");
    });
    // Empties the messages of the first run; expectSeenAgain() accepts none after the move.
    desktop.takeMessages();
    // Also keeps the later comparisons from passing on two empty lists.
    EXPECT_THAT(before.listed, SizeIs(12));
    EXPECT_EQ(currentBefore, before.listed);

    // Stored as the project's own pictures are, so that they hold wherever the installation lies.
    EXPECT_EQ(installation->themes().find(ownTheme)->backgroundPicture, themePicture);
    EXPECT_EQ(installation->settings().get().lastFolder, samples);
    const QStringList used = usedSources();
    // With no sources at all, the loop below would pass without checking anything.
    EXPECT_THAT(used, Not(IsEmpty()));
    for (const QString &source : used)
        EXPECT_TRUE(source.startsWith(samples + '\\')) << source.toStdString();
    // The expected rest is worked out from the rows: "Lighthouse.jpg" is dropped if "sample
    // images\Lighthouse.jpg" is among the sources. Removing keeps the order, which the comparison
    // needs.
    QStringList unused = before.listed;
    unused.removeIf([&](const QString &name) { return used.contains(samples + '\\' + name); });
    EXPECT_EQ(before.unused, unused);

    moveInstallation(installation.root() + "-copy/Sicherung für Oma/Tovalin Ordner");
    // Made after the move, so that it gets the installation at its new place, and given a name so
    // that it lives until the test ends, past the second order.
    const PracticeService moved(*installation);
    reopenProject([&](QWidget &designer) {
        expectSeenAgain(look(designer, tabs), before);
        EXPECT_EQ(currentFolder(designer), currentBefore);
        // A new number gives the second order a file of its own, so both can be compared.
        order(designer, "order", "100501");
    });
    // Both paths are resolved at the new place, so the file of the first order must have moved
    // along.
    expectPrintedAgain(installation->resolve("..\\pdf\\100501.Smith 2027.Pdf"),
                       installation->resolve("..\\pdf\\100500.Smith 2027.Pdf"));
    const Pdf pdf(installation->resolve("..\\pdf\\100501.Smith 2027.Pdf"), PracticeService::pdfPassword);
    // Looks for the very bytes of the sample in the copy, not just for a similar picture.
    EXPECT_TRUE(pdf.jpegs(1).contains(readFile(installation->resolve(themePicture))));
}

/// The rows of an earlier release named pictures and folders of the installation by their full paths.
TEST_F(CardBackup, FullPathsOfAnEarlierReleaseAreFoundInTheCopy)
{
    const QString picture = "sample images\\Lighthouse.jpg";
    createProject(
        "Garden Party", [](QWidget &wizard) { click(wizard, "Barbecue Cookout"); },
        [&](QWidget &designer) {
            browseTo(designer, desktop, installation->resolve(samples));
            chooseLayout(designer, "C7");
            fillSlots(designer, designer);
            pickSample(designer, "Navy", "editcardtheme", picture);
            type(designer, "title", "Midsummer at the Smiths'");
        });
    const ThemeId navy = installation->themes().find("Navy")->id;
    // The program itself stores the relative path; the updates below put full paths in its place,
    // which point to where the installation lies before the move.
    EXPECT_EQ(installation->themes().get(navy).backgroundPicture, picture);
    installation->themes().update(
        navy, [&](Theme &theme) { theme.backgroundPicture = installation->resolve(picture); });
    installation->settings().update(
        [&](Settings &settings) { settings.lastFolder = installation->resolve(samples); });

    Seen before;
    restart();
    reopenProject([&](QWidget &designer) {
        // A list of one empty name: the card has no tabs to open, but its page is still recorded
        // once.
        before = look(designer, {""});
        order(designer, "order", "100600");
    });
    desktop.takeMessages();
    EXPECT_THAT(before.listed, SizeIs(12));
    const QString ordered = installation->resolve("..\\pdf\\Garden Party.card.Pdf");
    // The card's file name holds no order number, so the second order would write to the same
    // name. The first file is therefore kept under a name beside the installation's folder, worked
    // out before the root changes.
    const QString first = installation.root() + "-first.pdf";
    // QFile::copy() does not overwrite, so a file left by an earlier run would make it fail.
    QFile::remove(first);
    ASSERT_TRUE(QFile::copy(ordered, first));

    moveInstallation(installation.root() + "-copy/Kopie für die Großeltern/Tovalin");
    const PracticeService moved(*installation);
    reopenProject([&](QWidget &designer) {
        expectSeenAgain(look(designer, {""}), before);
        order(designer, "order", "100601");
    });
    expectPrintedAgain(installation->resolve("..\\pdf\\Garden Party.card.Pdf"), first);
    const Pdf pdf(installation->resolve("..\\pdf\\Garden Party.card.Pdf"), PracticeService::pdfPassword);
    EXPECT_TRUE(pdf.jpegs(1).contains(readFile(installation->resolve(picture))));
}

} // namespace
} // namespace tovalin::test
