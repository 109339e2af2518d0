/*
 * Drives the pane in which pictures are browsed, dropped into a slot, zoomed, retouched, lettered
 * and saved, using a dialog with a single slot. A drop opens an edit on a working copy; saving
 * writes the project's picture, stores its path in the field and removes the copy, while
 * cancelling leaves file and field as they were. The tests watch four things that have to agree:
 * the picture shown, the files on disk, the field and the list of used sources. Most expected
 * numbers follow from the slot's 400 by 300 pixels and the sizes of the generated photos.
 */
#include "common/designer/editing/picturepane.h"

#include "common/data/projectfiles.h"
#include "common/designer/browser/picturedrag.h"
#include "common/designer/canvas/pictureslot.h"
#include "common/designer/editing/compression.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/desktop/actions.h"
#include "platform/imaging/effects.h"
#include "support/driving/pictures.h"
#include "support/driving/windowtest.h"
#include "support/folders.h"
#include "support/images.h"

#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QTest>

namespace tovalin::test {
namespace {

const QString projectPicture = "ProjectImages\\Garden_03Image01.jpg";
// The photos are chosen against this size. One of 800 by 600 has the same shape and covers the
// slot at once; one of 1200 by 600 fits as 400 by 200 and leaves a third of the height bare.
constexpr QSize slotSize(400, 300);
constexpr QSize narrowestColumn(226, 640);

// Turns on the options of the pane that these tests use. A test of the plain behaviour starts the
// window again with a profile of its own.
const PictureProfile everything{
    .browser = {.listings = BrowserProfile::Listings::UnusedOrAll, .hasHelpLink = true},
    .drop = {.compressesLargeSources = true, .recordsSources = true},
    .panel = {.zoom = {.fineZoomInActsOnPress = true},
              .text = {.furthestCorner = std::nullopt,
                       .hasFastMoves = true,
                       .hasShadow = true,
                       .hasCancel = true,
                       .labeledSizeButtons = true},
              .enterSaves = true,
              .turnsHideZoomOut = true}};

/// The least that a designer is: one slot, whose field is a plain string, beside the pane.
class OneSlotDesigner : public QDialog
{
public:
    OneSlotDesigner(Installation &installation, const PictureProfile &profile)
        : slot(installation, "slot1", "Image 1")
        , pane(installation, "Garden", profile)
    {
        slot.setFixedSize(slotSize);
        slot.setAcceptDrops(true);
        // The dialog sees the slot's events first, and so handles the drops itself.
        slot.installEventFilter(this);
        pane.setFixedSize(narrowestColumn);
        auto *row = new QHBoxLayout(this);
        row->addWidget(&slot);
        row->addWidget(&pane);
    }

    // Opens the edit of the slot. With a source, that picture is brought in; without one, the
    // picture that the field already names is edited again.
    void edit(const QString &source = {})
    {
        const auto store = [this](const QString &path) {
            // Throwing before the assignment leaves the field as it was, as a failed write to a
            // row would.
            if (isRowLost)
                throw Error("The row is lost.");
            field = path;
        };
        guarded(this, [&] { pane.edit(&slot, {field, projectPicture, copy, store}, source); });
    }

    // Members are destroyed in reverse order, so the pane, which was given a pointer to the slot,
    // goes before it. As members of the dialog, both are also gone before its base class deletes
    // the children that remain.
    PictureSlot slot;
    PicturePane pane;
    QString field = "dragdropimage.gif";
    QString copy = workingCopy(projectPicture);
    bool isRowLost = false;

private:
    // Takes the entering drag and the drop away from the slot by returning true; other events go
    // on to it. The drag has to be accepted when it enters, since Qt otherwise delivers no drop.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Drop)
            edit(draggedPicture(static_cast<QDropEvent *>(event)->mimeData()));
        event->accept();
        return event->type() == QEvent::DragEnter || event->type() == QEvent::Drop;
    }
};

class Pictures : public WindowTest
{
protected:
    void SetUp() override
    {
        // The photos must exist before start() browses to their folder.
        quarters({800, 600}).save(photo("fits.png"));
        quarters({1200, 600}).save(photo("wide.png"));
        start(everything);
    }

    // Can be called again within a test: the former window is destroyed before the new one is
    // built with the other profile.
    void start(const PictureProfile &profile)
    {
        window.emplace(*installation, profile);
        showWindow(*window);
        browseTo(*window, desktop, photos.path());
    }

    QString photo(const QString &name) const { return photos.filePath(name); }
    QString saved() { return installation->resolve(projectPicture); }
    QString copy() { return installation->resolve(workingCopy(projectPicture)); }
    QStringList usedSources() { return installation->usedPictures("Garden").sources(); }

    // Lists all pictures first, so that one already in use can be dropped again. Tests that need
    // the list as it stands call dragPicture themselves.
    void drop(const QString &name)
    {
        click(*window, "showAll");
        dragPicture(*window, name, window->slot);
    }
    void push(const QString &button, int times = 1)
    {
        while (times--)
            click(*window, button);
    }
    bool shows(const QString &name) { return control(*window, name).isVisible(); }
    bool canSave() { return control(*window, "savePicture").isEnabled(); }
    QImage shown() { return shownPicture(*window); }

    QTemporaryDir photos;
    std::optional<OneSlotDesigner> window;
};

TEST_F(Pictures, TheBrowserListsFiveKindsAndRemembersItsFolder)
{
    // Each file holds PNG data whatever its name says. The .tif and .jpe files could therefore be
    // read, and it is their names that keep them off the list; empty.jpg is left out although its
    // name would do.
    for (const char *name : {"HOLIDAY.JPG", "beach.jpeg", "scan.bmp", "photo.tif", "clip.jpe"})
        quarters({40, 30}).save(photo(name), "png");
    writeFile(photo("empty.jpg"), {});
    // The expected order ignores case, with HOLIDAY between fits and scan.
    const QStringList good{photo("beach.jpeg"), photo("fits.png"), photo("HOLIDAY.JPG"), photo("scan.bmp"),
                           photo("wide.png")};

    // The new window is not told where to browse. It has to find the folder that the first one
    // visited.
    window.emplace(*installation, everything);
    showWindow(*window);
    window->pane.listRememberedFolder();
    EXPECT_EQ(listedPictures(*window), good);

    push("browse"); // and cancel the chooser
    EXPECT_EQ(listedPictures(*window), good);
    EXPECT_TRUE(shows("thumbnails"));
    EXPECT_FALSE(shows("waitNote"));
}

TEST_F(Pictures, TheBrowsersSmallControlsWork)
{
    const auto side = [&] { return control<QListWidget>(*window, "thumbnails").iconSize().width(); };
    EXPECT_EQ(side(), 115);
    // One key press is a step of 12 pixels. The range from 55 to 235 is 15 such steps, and the
    // initial 115 lies five above the smallest.
    press(control(*window, "thumbnailSize"), Qt::Key_Right);
    EXPECT_EQ(side(), 127);
    push("smallestThumbnails");
    EXPECT_EQ(side(), 55);
    push("largestThumbnails");
    EXPECT_EQ(side(), 235);

    setServiceSites();
    push("Help");
    EXPECT_EQ(desktop.addresses, QList{QUrl("https://calendar.test/support.html")});
    push("browserHelp");
    EXPECT_EQ(desktop.takeMessages().value(0).title, "Selecting and Dragging-Dropping Images");
    inModal([&] { doubleClickItem(*window, "thumbnails", photo("wide.png")); }, "enlargeimage");
}

TEST_F(Pictures, EveryListedThumbnailIsDrawnFromItsOwnFileWhereverTheListIsScrolled)
{
    // Two folders of as many pictures, each of a colour of its own: the second listing must draw none of
    // the first one's thumbnails, wherever they were drawn before.
    const auto colorOf = [](int folder, int number) {
        // The hue tells the pictures of a folder apart, reaching 351 of 359 degrees for number 39;
        // the brightness, 140 or 240, tells the folders apart.
        return QColor::fromHsv(number * 9, 255, 140 + folder * 100);
    };
    constexpr int count = 40;
    QTemporaryDir folders[2];
    for (int folder : {0, 1}) {
        for (int number = 0; number < count; ++number) {
            QImage picture(90, 60, QImage::Format_RGB32);
            picture.fill(colorOf(folder, number));
            // Two digits make the order by name the same as the order by number, so that
            // item(number) is the picture of that number.
            picture.save(folders[folder].filePath(QString("%1.png").arg(number, 2, 10, QChar('0'))));
        }
    }

    auto &list = control<QListWidget>(*window, "thumbnails");
    for (int folder : {0, 1}) {
        browseTo(*window, desktop, folders[folder].path());
        ASSERT_EQ(list.count(), count);
        for (int number : {0, count / 2, count - 1}) {
            list.scrollToItem(list.item(number));
            // A small square from the middle of the item holds nothing but the picture's colour,
            // without the margins or the name.
            QRect middle(0, 0, 9, 9);
            middle.moveCenter(list.visualItemRect(list.item(number)).center());
            QImage expected(middle.size(), QImage::Format_RGB32);
            expected.fill(colorOf(folder, number));
            SCOPED_TRACE(list.item(number)->text().toStdString());
            EXPECT_LT(difference(list.viewport()->grab(middle).toImage(), expected), 3);
        }
    }
}

TEST_F(Pictures, ADragThatEndsElsewhereIsOver)
{
    // The button takes no pictures, so the drag must end with no edit open and the dragged
    // thumbnail gone.
    dragPicture(*window, "fits.png", control(*window, "browse"));
    EXPECT_FALSE(isEditingPicture(*window));
    EXPECT_EQ(window->findChild<QWidget *>("draggedThumbnail"), nullptr);
}

TEST_F(Pictures, AWindowThatClosesWhileAPictureIsDraggedTakesTheDragWithIt)
{
    auto &list = control<QListWidget>(*window, "thumbnails");
    QWidget *viewport = list.viewport();
    const QPoint from = list.visualItemRect(list.item(0)).center();
    // The button stays pressed, which leaves the drag open. The way of 40 pixels is there to make
    // it a drag and not a click.
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, from + QPoint(40, 40));
    // A QPointer turns null when its object is deleted, so it shows the very moment at which the
    // thumbnail goes: not during hide(), but once the pending events have run.
    const QPointer ghost = window->findChild<QWidget *>("draggedThumbnail");
    ASSERT_NE(ghost, nullptr);

    // The list ends the drag while the window hides its children one by one, and would touch a child that
    // had gone meanwhile.
    window->hide();
    EXPECT_NE(ghost, nullptr);
    settle();
    EXPECT_EQ(ghost, nullptr);
}

TEST_F(Pictures, SaveWritesWhatTheSlotShowedInTheSourcesOwnPixels)
{
    const QImage upright =
        QImage(realPhotos().first()).scaled(1600, 1000).convertToFormat(QImage::Format_RGB32);
    // The pixels are stored turned by 90 degrees, with orientation 6 telling a reader to turn them
    // back. The expected picture is therefore the upright one.
    writeCameraJpeg(upright.transformed(QTransform().rotate(-90)), 6, photo("phone.jpg"));

    drop("phone.jpg");
    EXPECT_TRUE(QFile::exists(copy()));
    // Three coarse steps add 5 points each to the fit of 25 %. The fine steps cancel each other
    // out.
    push("zoomInCoarse", 3);
    push("zoomInFine", 2);
    push("zoomOutFine", 2); // from a fit of 25 % to 40 %
    push("panFastLeft", 2);
    push("panDown", 2);
    const QImage seen = shown();
    // The field still names the former picture, since only saving stores the new path.
    EXPECT_EQ(window->field, "dragdropimage.gif");
    push("savePicture");

    const QImage result(saved());
    // At 40 % the slot's 400 by 300 pixels show 1000 by 750 of the source, and these are saved
    // without being scaled down.
    EXPECT_EQ(result.size(), QSize(1000, 750));
    // A centred cut would begin at 300, 125. Two fast steps to the left and two small ones down
    // move it by 100 and 5 source pixels, which are 40 and 2 pixels in the slot.
    EXPECT_LT(difference(result, upright.copy(200, 130, 1000, 750)), 2);
    EXPECT_LT(difference(seen, result), 3);
    EXPECT_FALSE(readFile(saved()).contains("Acme"));
    EXPECT_EQ(window->field, projectPicture);
    EXPECT_FALSE(QFile::exists(copy()));
    EXPECT_TRUE(shows("thumbnails") && !isEditingPicture(*window));
}

TEST_F(Pictures, APortraitPhotoCoversALandscapeSlotInFourCoarseStepsWhateverItsResolution)
{
    // Each size first fits as 225 by 300. A coarse step adds a fifth of the fit, so three steps
    // give a width of 360 and four give 405, which covers the 400 of the slot. The steps go by the
    // fit and not by the resolution, so the count stays the same.
    for (const QSize size : {QSize(300, 400), QSize(1200, 1600), QSize(3000, 4000)}) {
        SCOPED_TRACE(size.width());
        const QString name = QString("tall%1.jpg").arg(size.width());
        quarters(size).save(photo(name));
        drop(name);
        push("zoomInCoarse", 3);
        EXPECT_FALSE(canSave());
        push("zoomInCoarse");
        EXPECT_TRUE(canSave());
        push("cancelPicture");
    }
}

TEST_F(Pictures, OnlyACoveringPictureCanBeSavedOrRetouched)
{
    drop("wide.png");
    EXPECT_FALSE(canSave());
    EXPECT_TRUE(shows("zoomNotice"));
    for (const char *hidden : {"thumbnails", "thumbnailSize", "zoomOutFine", "panUp", "sepia", "addText"})
        EXPECT_FALSE(shows(hidden)) << hidden;
    screenshot(*window, "panel-uncovered");

    // From 400 by 200, two coarse steps reach a height of 280, and four fine ones of 4 pixels each
    // reach 296.
    push("zoomInCoarse", 2);
    push("zoomInFine", 4); // 296 of 300 pixels high
    EXPECT_FALSE(canSave());
    // The right button works this control too. The height is now exactly that of the slot, which
    // already counts as covering.
    QTest::mouseClick(&control(*window, "zoomInFine"), Qt::RightButton); // 300
    EXPECT_TRUE(canSave() && shows("sepia") && !shows("zoomNotice"));

    // Turning makes the covering 600 by 300 picture only 300 wide, so the slot is uncovered again.
    // The effects stay in view this time, while zooming out is hidden as the profile asks.
    push("rotate");
    EXPECT_TRUE(!canSave() && shows("zoomNotice") && shows("sepia") && !shows("zoomOutFine"));
    EXPECT_TRUE(fitsSmallScreen(*window));
    screenshot(*window, "panel");
    push("reset");
    EXPECT_TRUE(canSave() && shows("zoomOutFine"));

    // Enter saves the picture even with the focus on a zoom button, because the profile sets
    // enterSaves.
    press(control(*window, "zoomInCoarse"), Qt::Key_Return);
    EXPECT_EQ(window->field, projectPicture);
}

TEST_F(Pictures, EffectsAddUpUntilThePictureIsReloaded)
{
    // The second round has no path for a working copy, and the effects must come out the same
    // without one.
    for (const QString &copy : {window->copy, QString()}) {
        window->copy = copy;
        drop("fits.png");
        const QImage before = shown();
        for (const char *button : {"flipVertically", "invert", "darken", "darken"})
            push(button);
        using namespace effects;
        // Each darkening counts for 25, so two add up to -50. Restoring the colour then undoes the
        // flip as well as the changes of colour.
        EXPECT_LT(difference(shown(), changeIntensity(invert(flipVertically(before)), -50)), 3);
        push("restoreColor");
        EXPECT_LT(difference(shown(), before), 1);
        push("cancelPicture");
    }
}

TEST_F(Pictures, CancelLeavesNoTraceAndRemoveLeavesTheFile)
{
    // Saves a first picture, whose bytes show below whether the cancelled edit touched the file.
    placePicture(*window, "fits.png", window->slot);
    const QByteArray first = readFile(saved());

    drop("wide.png");
    push("cancelPicture");
    EXPECT_EQ(readFile(saved()), first);
    EXPECT_FALSE(QFile::exists(copy()));

    // Edits the saved picture without a new source. Saving it must keep fits.png as the recorded
    // source.
    window->edit();
    push("savePicture");
    EXPECT_EQ(usedSources(), QStringList{photo("fits.png")});

    window->edit();
    push("removePicture");
    EXPECT_EQ(window->field, "");
    EXPECT_TRUE(QFile::exists(saved()));
    EXPECT_TRUE(usedSources().isEmpty());

    // Destroying the window in the middle of an edit has to remove the working copy, just as
    // cancelling does.
    drop("wide.png");
    window.reset();
    EXPECT_FALSE(QFile::exists(copy()));
}

TEST_F(Pictures, ADoubleClickCountsOnlyForTheButtonOnWhichItBegan)
{
    // Sends the second half of a double click by itself. Qt reports that press as a double click
    // event and not as an ordinary press, so a button that knew only presses would miss every
    // other quick click.
    const auto secondClick = [&](const QString &name) {
        QWidget &button = control(*window, name);
        const QPoint middle = button.rect().center();
        QMouseEvent event(QEvent::MouseButtonDblClick, middle, button.mapToGlobal(middle), Qt::LeftButton,
                          Qt::LeftButton, {});
        QCoreApplication::sendEvent(&button, &event);
        QTest::mouseRelease(&button, Qt::LeftButton);
    };
    drop("fits.png");
    const QImage before = shown();
    push("invert");
    secondClick("invert");
    // Two inversions give the first picture back, which proves that the second click counted.
    EXPECT_LT(difference(shown(), before), 1);

    push("addText");
    push("cancelText");
    // The first click of this pair went to cancelText, so its second half must not remove the
    // picture.
    secondClick("removePicture");
    EXPECT_TRUE(isEditingPicture(*window));
}

TEST_F(Pictures, UsedPicturesAreHiddenForOneListing)
{
    // A picture used by another project, even one whose name begins alike, must not count as used
    // here.
    installation->usedPictures("Garden 2").record("ProjectImages\\Garden 2_Image01.jpg", photo("wide.png"));
    placePicture(*window, "wide.png", window->slot);
    // The second picture goes into the same slot and replaces the source recorded for it, so
    // wide.png is free again.
    placePicture(*window, "fits.png", window->slot);

    push("hideUsed");
    EXPECT_EQ(listedPictures(*window), QStringList{photo("wide.png")});
    // Paths are compared without regard to case, so the capitals still mark wide.png as used.
    installation->usedPictures("Garden").record("other.jpg", photo("wide.png").toUpper());
    push("hideUsed");
    EXPECT_TRUE(listedPictures(*window).isEmpty());
    push("showAll");
    EXPECT_EQ(listedPictures(*window).size(), 2);
}

TEST(WorkingCopy, IsCompressedByTheSourcesSize)
{
    // The pairs stand on both sides of the limits. Exactly 1,000,000 bytes still has the lowest
    // factor, whereas 3, 5 and 7 million each begin the next one.
    for (const auto &[size, factor] : {std::pair{1'000'000, 2},
                                       {1'000'001, 20},
                                       {2'999'999, 20},
                                       {3'000'000, 50},
                                       {4'999'999, 50},
                                       {5'000'000, 75},
                                       {6'999'999, 75},
                                       {7'000'000, 100}})
        EXPECT_EQ(workingCopyCompression(size).factor, factor) << size;
}

TEST_F(Pictures, CompressionFollowsTheProfileAndTheSizeOfTheResult)
{
    // At 3,000,000 bytes the factor is 50, so the working copy is compressed more. The saved
    // picture does not inherit that quality.
    padFile(photo("fits.png"), 3'000'000);
    drop("fits.png");
    EXPECT_EQ(jpegQualityOf(copy()), 80);
    push("savePicture");
    EXPECT_EQ(jpegQualityOf(saved()), 97);

    randomPixels({1200, 900}).save(photo("grain.png"));
    // The plain profile neither compresses the copy of a large source nor records sources. That is
    // why fits.png remains the recorded one although grain.png has taken the slot.
    start({});
    dragPicture(*window, "grain.png", window->slot);
    EXPECT_EQ(jpegQualityOf(copy()), 97);
    push("savePicture");
    EXPECT_EQ(jpegQualityOf(saved()), 88);
    EXPECT_EQ(usedSources(), QStringList{photo("fits.png")});
}

TEST_F(Pictures, AFailureNamesItsFileAndChangesNothing)
{
    const auto message = [&] { return desktop.takeMessageTexts().join('|'); };

    writeFile(photo("wide.png"), "spoilt since it was listed");
    // Dragged without listing again, because the file has to be spoilt behind the list's back.
    dragPicture(*window, "wide.png", window->slot);
    EXPECT_THAT(message(), HasText("wide.png"));
    EXPECT_FALSE(isEditingPicture(*window));

    // A folder bearing the name of the working copy makes it impossible to write that file. The
    // same trick blocks the saved picture further down.
    QDir().mkdir(copy());
    drop("fits.png");
    EXPECT_THAT(message(), HasText("Image01orig.jpg"));
    EXPECT_FALSE(isEditingPicture(*window));
    QDir().rmdir(copy());

    QDir().mkdir(saved());
    placePicture(*window, "fits.png", window->slot);
    EXPECT_THAT(message(), HasText("Image01.jpg"));
    // A failed save keeps the edit open with its copy, so that the user can try again. Neither the
    // source nor the field may have changed.
    EXPECT_TRUE(isEditingPicture(*window) && QFile::exists(copy()) && usedSources().isEmpty());
    EXPECT_EQ(window->field, "dragdropimage.gif");

    QDir().rmdir(saved());
    push("savePicture");
    EXPECT_EQ(window->field, projectPicture);

    const QByteArray former = readFile(saved());
    window->edit();
    // Now the file can be written but its path cannot be stored. The inversion makes the new
    // picture differ from the former one, so the comparison shows that the former file is back in
    // place.
    window->isRowLost = true;
    for (const char *button : {"invert", "savePicture", "cancelPicture"})
        push(button);
    EXPECT_THAT(message(), HasText("The row is lost."));
    EXPECT_TRUE(readFile(saved()) == former);
    // One file in the folder means that neither a working copy nor any other leftover remains.
    EXPECT_EQ(QFileInfo(saved()).dir().entryList(QDir::Files).size(), 1);
}

/// Writes on white paper, so that the ink can be found.
class PictureText : public Pictures
{
protected:
    // Leaves the text typed but not yet drawn. The paper has the slot's shape, so it can be
    // retouched at once, and it is darkened to show later whether the text was drawn on the edited
    // picture or the unedited one.
    void write(const PictureProfile &profile)
    {
        QImage paper(slotSize * 2, QImage::Format_RGB32);
        paper.fill(Qt::white);
        paper.save(photo("paper.png"));
        start(profile);
        dragPicture(*window, "paper.png", window->slot);
        push("darken");
        push("addText");
        type(*window, "pictureText", "HHH");
    }

    // Gives the smallest rectangle around the ink, or an empty one when there is none. Green is
    // low in black as well as in red, while paper darkened once, about 230, stays above the limit
    // of 150. The outermost pixels are left out.
    QRect ink()
    {
        const QImage picture = shown();
        QRect area;
        for (int y = 1; y < picture.height() - 1; ++y) {
            for (int x = 1; x < picture.width() - 1; ++x) {
                if (qGreen(picture.pixel(x, y)) < 150)
                    area |= QRect(x, y, 1, 1);
            }
        }
        return area;
    }

    // Samples the middle of the slot, well away from the text at the top left: white paper has 255
    // there, and darkened paper falls below 240.
    bool isDarkened() { return qGreen(shown().pixel(200, 150)) < 240; }
};

TEST_F(PictureText, IsDrawnByAButtonOnTheUneditedPicture)
{
    write(everything);
    push("textColor"); // cancelled
    EXPECT_TRUE(ink().isEmpty() && isDarkened());
    push("textFont"); // cancelled too, but this one draws
    EXPECT_EQ(desktop.offeredFont, (FontChoice{"Arial", 10}));
    const QRect first = ink();
    // Drawing starts from the unedited picture, so the darkening is gone as soon as there is ink.
    EXPECT_TRUE(!first.isEmpty() && !isDarkened());

    // The text starts at 5, 5. A fast step of 25 up would leave the picture and is not made; of
    // the two small steps to the left, the first reaches 0 and the second has no effect.
    push("textFastUp");
    push("textLeft", 2);
    EXPECT_EQ(ink(), first.translated(-5, 0));
    push("textFastDown", 2);
    push("textFastRight");
    // Measured from the start: two fast steps down add 50, and one to the right goes from 0 to 25,
    // which is 20 beyond the initial 5.
    EXPECT_EQ(ink(), first.translated(20, 50));

    desktop.fonts << FontChoice{"Arial", 40};
    desktop.colors << Qt::red;
    push("textFont");
    push("textColor");
    const QRect large = ink();
    EXPECT_GT(large.height(), 3 * first.height());
    push("textFont"); // opens on the text's font, and cancelling it keeps that
    EXPECT_EQ(desktop.offeredFont, (FontChoice{"Arial", 40}));
    EXPECT_EQ(ink(), large);
    push("textShadow");
    // The shadow lies two pixels to the right and below, so the ink grows on those two sides only.
    EXPECT_EQ(ink(), large.adjusted(0, 0, 2, 2));
    EXPECT_TRUE(fitsSmallScreen(*window));
    screenshot(*window, "panel-text");

    push("saveText");
    const QImage seen = shown();
    push("savePicture");
    // The tolerance is wider than elsewhere, because the saved picture is scaled to the slot
    // before its lettering is compared with what was shown.
    EXPECT_LT(difference(seen.copy(large), QImage(saved()).scaled(slotSize).copy(large)), 15);
}

TEST_F(PictureText, StartsAfreshAtEachVisitAndCanBeCancelled)
{
    write(everything);
    push("textFastDown");
    const QRect moved = ink();
    push("saveText");
    push("addText");
    EXPECT_EQ(textOf(*window, "pictureText"), "");
    // Opening the text tools again empties the field but does not erase the text that was saved
    // before.
    EXPECT_EQ(ink(), moved);

    type(*window, "pictureText", "HHH");
    push("moreTextWidth");
    // The new text stands at the initial position, 25 above the moved one. The saved text has
    // vanished, since drawing begins from the unedited picture each time.
    EXPECT_EQ(ink(), moved.translated(0, -25));
    push("cancelText");
    EXPECT_TRUE(ink().isEmpty() && shows("savePicture"));
}

TEST_F(PictureText, ShowsOnlyWhatThePictureDraws)
{
    write(everything);
    // The two characters between the letters are from Unicode's private use areas, one of them
    // outside the basic plane and so a surrogate pair. They are dropped when typed and also when
    // pasted.
    type(*window, "pictureText", "H\uE000\U000F0000H");
    EXPECT_EQ(textOf(*window, "pictureText"), "HH");
    QGuiApplication::clipboard()->setText("\U000F0000H\uE000");
    press(control(*window, "pictureText"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(textOf(*window, "pictureText"), "HHH");
}

TEST_F(PictureText, FollowsItsProfile)
{
    write({.panel = {.text = {.furthestCorner = QPoint(15, 10)}}});
    push("moreTextWidth");
    const QRect first = ink();
    EXPECT_FALSE(first.isEmpty());
    push("textRight", 4);
    push("textDown", 4);
    // From 5, 5 in steps of 5, four presses each way would reach 25, 25. The furthest corner stops
    // the text at 15, 10, which is 10 and 5 from the start.
    EXPECT_EQ(ink(), first.translated(10, 5));
    EXPECT_TRUE(fitsSmallScreen(*window));
    screenshot(*window, "panel-text-plain");
}

} // namespace
} // namespace tovalin::test
