/*
 * Drives the real frame dialog with simulated clicks, drops and file choices, then checks which
 * controls it shows and which JPEG it writes. Each test makes its own pictures in a temporary
 * folder, opens the dialog over a plain window and reads the result from one fixed target inside
 * the installation. A path must be queued on the desktop before the click that opens a chooser,
 * and a dialog is closed by saving or cancelling before the next one is opened.
 */
#include "common/designer/frame/framedialog.h"

#include "platform/core/files.h"
#include "support/driving/pictures.h"
#include "support/driving/windowtest.h"
#include "support/folders.h"
#include "support/images.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace tovalin::test {
namespace {

const QString target = "ProjectImages\\Garden_13Image01.jpg";

class Frame : public WindowTest
{
protected:
    void SetUp() override { showWindow(opener); }
    void TearDown() override { delete dialog; }

    // The name holds only the size, so asking twice for one size writes the same file again and
    // undoes any padding added to it.
    QString photo(QSize size)
    {
        const QString path = photos.filePath(QString("%1x%2.png").arg(size.width()).arg(size.height()));
        quarters(size).save(path);
        return path;
    }

    // Without a source nothing is queued, so a profile that starts with a chooser sees it
    // cancelled. The callback counts the pictures reported as recorded.
    void open(const FrameProfile &profile, const QString &source = {})
    {
        if (!source.isEmpty())
            desktop.paths << source;
        dialog = FrameDialog::openOver(&opener, *installation, profile, target, [this] { ++records; });
    }

    QString saved() { return installation->resolve(target); }
    bool shows(const QString &name) { return control(*dialog, name).isVisible(); }
    bool canSave() { return control(*dialog, "savePicture").isEnabled(); }
    void drop(const QString &path) { dragPicture(*dialog, path, control(*dialog, "pictureView")); }

    QTemporaryDir photos;
    QWidget opener;
    // Turns null when the dialog is destroyed, so tests can ask whether it is gone and TearDown
    // can delete it either way.
    QPointer<FrameDialog> dialog;
    int records = 0;
};

TEST_F(Frame, EachKindHasItsFrameAndItsCompressionOfLargeSources)
{
    const struct {
        FrameProfile profile;
        QSize frame;
        int largeQuality;
    } kinds[] = {{frames::single(), {397, 298}, 88},
                 {frames::cdCase(), {331, 229}, 88},
                 {frames::bigCdCase(), {350, 406}, 88},
                 {frames::landscapePoster(), {397, 264}, 90},
                 {frames::portraitPoster(), {264, 397}, 90}};

    for (const auto &[profile, frame, largeQuality] : kinds) {
        SCOPED_TRACE(profile.objectName);
        const QString source = photo(frame * 2);
        // The two sizes stand on both sides of the limit: a file of exactly 1,000,000 bytes is
        // still saved at quality 97, and one byte more brings the lower quality of its kind.
        for (const auto &[bytes, quality] : {std::pair{1'000'000, 97}, {1'000'001, largeQuality}}) {
            padFile(source, bytes);
            open(profile, source);
            EXPECT_TRUE(fitsSmallScreen(*dialog));
            click(*dialog, "savePicture");
            EXPECT_EQ(QImage(saved()).size(), frame * 2);
            EXPECT_EQ(jpegQualityOf(saved()), quality);
        }

        // One pixel too narrow, such as 396 by 298 for a frame of 397 by 298, is already refused;
        // width gets no allowance at opening.
        open(profile, photo(frame - QSize(1, 0)));
        EXPECT_TRUE(!canSave() && shows("zoomNotice"));
        screenshot(*dialog, profile.objectName);
        click(*dialog, "cancelPicture");
    }
    // Five kinds saved twice each; the cancelled dialogs must add nothing.
    EXPECT_EQ(records, 10);
}

TEST_F(Frame, OnlyTheOpeningForgivesOnePixelOfHeight)
{
    // A third of 1191 by 891 is 397 by 297, which fills the width of the 397 by 298 frame and
    // misses its height by one pixel.
    const QString low = photo({1191, 891});
    open(frames::single(), low);
    click(*dialog, "sepia");
    click(*dialog, "selectPicture"); // and cancel the chooser
    EXPECT_TRUE(canSave() && !shows("sizeHint"));

    // The same file, now picked from within the open dialog, is held to the exact height.
    desktop.paths << low;
    click(*dialog, "selectPicture");
    EXPECT_TRUE(!canSave() && shows("zoomNotice") && !shows("sizeHint"));
}

TEST_F(Frame, APortraitIsZoomedLetteredAndSavedAsShown)
{
    // Fitted by height, 600 by 900 shrinks to about 199 by 298, leaving the sides of the frame
    // empty, so it has to be zoomed first.
    open(frames::single(), photo({600, 900}));
    zoomToCover(*dialog);
    EXPECT_TRUE(shows("sizeHint") && !shows("zoomNotice"));
    click(*dialog, "panFastUp");
    const QImage plain = shownPicture(*dialog);

    click(*dialog, "invert");
    type(*dialog, "pictureText", "Our garden in May");
    click(*dialog, "textDown");
    const QImage lettered = shownPicture(*dialog);
    // The lettering has to stay within the top 40 rows; the other 258 of 298 must equal the plain
    // picture, which also proves that inverting leaves the photo alone.
    EXPECT_NE(lettered.copy(0, 0, 200, 40), plain.copy(0, 0, 200, 40));
    EXPECT_EQ(lettered.copy(0, 40, 397, 258), plain.copy(0, 40, 397, 258));

    click(*dialog, "savePicture");
    // The saved file is a JPEG, so it can only come close to the picture on screen.
    EXPECT_LT(difference(lettered, QImage(saved())), 4);
}

TEST_F(Frame, AnotherPictureIsZoomedInSharesOfItsOwnFitWhateverItsResolution)
{
    // Both are 3 by 4 in shape. Covering 397 by 298 takes 397/3000 of the large one and 397/300 of
    // the small one, yet both are about 1.78 times their own fit. Only a zoom kept as a share of
    // the fit carries over between them.
    const QString large = photo({3000, 4000}), small = photo({300, 400});

    // Chosen in the place of another, it is shown as large as that one was.
    open(frames::single(), large);
    zoomToCover(*dialog);
    const QImage shown = shownPicture(*dialog);
    desktop.paths << small;
    click(*dialog, "selectPicture");
    EXPECT_TRUE(canSave());
    EXPECT_LT(difference(shownPicture(*dialog), shown), 4);
    click(*dialog, "cancelPicture");

    // Dropped, it is fitted, and the next step goes on from the share of its fit that the last one had.
    open(frames::day());
    browseTo(*dialog, desktop, photos.path());
    drop(large);
    zoomToCover(*dialog);
    // The drop shows the small picture at its fit, which leaves the frame uncovered, but the
    // remembered share survives, so a single fine step is enough to cover it.
    drop(small);
    EXPECT_FALSE(canSave());
    click(*dialog, "zoomInFine");
    EXPECT_TRUE(canSave());
}

TEST_F(Frame, ASmallPictureZoomedToCoverTheFrameCoversItWhenOpenedAgainAndOneOfAnotherShapeDoesNot)
{
    // Reaches the same state by either route: through the chooser while opening, or by browsing to
    // the folder and dropping the file.
    const auto openOn = [this](const FrameProfile &profile, const QString &path) {
        if (profile.source == FrameProfile::Source::Chooser) {
            open(profile, path);
        } else {
            open(profile);
            browseTo(*dialog, desktop, QFileInfo(path).path());
            drop(path);
        }
    };
    for (const FrameProfile &profile :
         {frames::single(), frames::day(), frames::cdCase(), frames::bigCdCase(), frames::landscapePoster(),
          frames::portraitPoster()}) {
        for (const QSize size : {QSize(12, 8), QSize(60, 40), QSize(300, 200)}) {
            // Only sources smaller than the frame both ways are wanted; 300 by 200, for instance,
            // is too wide for the 264 of the portrait poster.
            if (size.width() >= profile.frame.width() || size.height() >= profile.frame.height())
                continue;
            for (const QString zoom : {"zoomInCoarse", "zoomInFine"}) {
                SCOPED_TRACE(profile.objectName + QString(" %1 wide, ").arg(size.width()) + zoom);
                openOn(profile, photo(size));
                // Stops at the first step that covers the frame, so coarse and fine steps end at
                // different crops and both get tested.
                while (!canSave())
                    click(*dialog, zoom);
                click(*dialog, "savePicture");
                // Holds only if neither side of the saved picture exceeds the source, so a small
                // picture is not blown up on saving.
                EXPECT_EQ(QImage(saved()).size().boundedTo(size), QImage(saved()).size());

                // The dialog's own output becomes its source. Rounding while cropping must not
                // leave it a pixel short of the frame.
                openOn(profile, saved());
                EXPECT_TRUE(canSave() && !shows("zoomNotice"));
                click(*dialog, "cancelPicture");
            }
        }
        SCOPED_TRACE(profile.objectName);
        // Three times as wide as high, it cannot cover any of these frames when merely fitted.
        openOn(profile, photo({90, 30}));
        EXPECT_TRUE(!canSave() && shows("zoomNotice"));
        click(*dialog, "cancelPicture");
    }
}

TEST_F(Frame, NothingIsRecordedUnlessTheFileWasWritten)
{
    // No path is queued, so the chooser is cancelled and no dialog may remain.
    open(frames::single());
    EXPECT_FALSE(dialog);
    EXPECT_THAT([&] { open(frames::single(), photos.filePath("gone.jpg")); }, FailsNaming("gone.jpg"));
    EXPECT_EQ(shownWindow("imagelookup"), nullptr);

    open(frames::single(), photo({794, 596}));
    // A folder in the place of the target makes the write fail. The dialog has to name the file
    // and stay open, since it is cancelled afterwards.
    QDir().mkdir(saved());
    click(*dialog, "savePicture");
    EXPECT_THAT(desktop.takeMessageTexts().join('|'), HasText("Garden_13Image01.jpg"));
    // Must go before the last check, because QFile::exists also answers true for a folder.
    QDir().rmdir(saved());
    click(*dialog, "cancelPicture");
    settle();
    EXPECT_FALSE(dialog || records || QFile::exists(saved()));
}

TEST_F(Frame, TheDayDialogListsClipartOrAnyPicturesOfAFolder)
{
    const QString tiff = photos.filePath("scan.tif");
    quarters({40, 30}).save(tiff);
    writeFile(photos.filePath("notes.txt"), "no picture");
    const QString clipart = installation->resolve("dateimages/zebra.png");
    quarters({40, 30}).save(clipart);

    open(frames::day());
    EXPECT_TRUE(listedPictures(*dialog).contains(clipart));
    EXPECT_TRUE(!canSave() && !shows("zoomNotice"));
    EXPECT_TRUE(fitsSmallScreen(*dialog));
    screenshot(*dialog, "imagedaypics");

    browseTo(*dialog, desktop, photos.path());
    click(*dialog, "clipart");
    EXPECT_TRUE(listedPictures(*dialog).contains(clipart));
    click(*dialog, "currentFolder");
    // Exact equality also proves that notes.txt is left out and that the clipart is gone from the
    // list.
    EXPECT_EQ(listedPictures(*dialog), QStringList{tiff});
}

TEST_F(Frame, ADayPictureIsTestedAfterEveryChangeOfSize)
{
    const QString fits = photo({750, 550}), narrow = photo({740, 550});
    open(frames::day());
    browseTo(*dialog, desktop, photos.path());

    drop(narrow);
    EXPECT_TRUE(!canSave() && shows("zoomNotice"));
    click(*dialog, "zoomInFine"); // 10.2 %
    EXPECT_TRUE(canSave());
    click(*dialog, "zoomInCoarse");

    drop(fits); // fitted again, but the next step goes on from 12.2 %
    // Turning changes which side falls short, so the test for covering has to be repeated here and
    // not only after zooming.
    click(*dialog, "rotate");
    EXPECT_FALSE(canSave());
    click(*dialog, "reset");
    EXPECT_TRUE(canSave());
    click(*dialog, "zoomOutFine");
    click(*dialog, "savePicture");
    EXPECT_EQ(QImage(saved()).width(), 650);
    EXPECT_EQ(records, 1);
}

} // namespace
} // namespace tovalin::test
