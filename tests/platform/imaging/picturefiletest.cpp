/*
 * Writes picture files into a temporary folder, good ones and damaged ones, and reads them back
 * through the functions for loading, saving and thumbnails. JPEG loses detail, so pictures that
 * went through it are compared by a difference with a limit, not for equality. The thumbnail tests
 * also change the surroundings, the temporary folder and the room on the disk, and undo this
 * through objects that restore the former state at the end of their scope.
 */
#include "platform/imaging/picturefile.h"

#include "platform/core/files.h"
#include "platform/imaging/thumbnails.h"
#include "support/folders.h"
#include "support/fulldisk.h"
#include "support/images.h"
#include "support/matchers.h"

#include <QColorSpace>
#include <QDir>
#include <QTemporaryDir>

namespace tovalin::test {
namespace {

// The folder belongs to the fixture, so a test starts with an empty one and its files are removed
// afterwards.
class PictureFile : public testing::Test
{
protected:
    QString file(const QString &name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

TEST_F(PictureFile, PhotosInAllEightOrientationsLoadUpright)
{
    const QImage upright = quarters({160, 80});
    const QImage left = upright.transformed(QTransform().rotate(-90));
    const QImage right = upright.transformed(QTransform().rotate(90));
    // Element n - 1 holds the pixels as a camera stores them under orientation n. Orientation 6,
    // for example, is the picture turned left, which a quarter turn clockwise sets upright.
    const QImage stored[] = {upright,
                             upright.mirrored(true, false),
                             upright.mirrored(true, true),
                             upright.mirrored(false, true),
                             left.mirrored(false, true),
                             left,
                             right.mirrored(false, true),
                             right};

    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        writeCameraJpeg(stored[orientation - 1], orientation, file("photo.jpg"));

        EXPECT_EQ(pictureSize(file("photo.jpg")), upright.size());
        EXPECT_LT(difference(loadPicture(file("photo.jpg")), upright), 4);
        const QImage reduced = loadPicture(file("photo.jpg"), {80, 60});
        // The box applies to the upright picture: 160 x 80 fits 80 x 60 as 80 x 40. Fitting the
        // stored 80 x 160 of a sideways photo first would give 30 x 60.
        EXPECT_EQ(reduced.size(), QSize(80, 40));
        EXPECT_LT(difference(reduced, upright), 6);
    }
}

TEST_F(PictureFile, AReducedPictureFitsOrCoversItsBoxAndIsNeverEnlarged)
{
    quarters({400, 100}).save(file("wide.png"));
    // To cover 50 x 50 the height decides: 100 becomes 50, and 400 becomes 200.
    EXPECT_EQ(loadPicture(file("wide.png"), {50, 50}, Qt::KeepAspectRatioByExpanding).size(), QSize(200, 50));
    // The exact height would be 0.5, and it must not fall to zero.
    EXPECT_EQ(loadPicture(file("wide.png"), {2, 2}).size(), QSize(2, 1));
    EXPECT_EQ(loadPicture(file("wide.png"), {900, 900}).size(), QSize(400, 100));
}

TEST_F(PictureFile, TransparencyBecomesWhiteAndAProfileBecomesSrgb)
{
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(1, 0, qRgb(55, 55, 55));
    // This labels the values as linear light without converting them. Linear 55 is 55 / 255 =
    // 0.216, which sRGB writes as 0.502, or 128.
    picture.setColorSpace(QColorSpace::SRgbLinear);
    // PNG data under a JPEG name, so the loader has to go by the content.
    picture.save(file("misnamed.jpg"), "png");

    const QImage loaded = loadPicture(file("misnamed.jpg"));
    EXPECT_EQ(loaded.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_NEAR(qRed(loaded.pixel(1, 0)), 128, 2);
}

TEST_F(PictureFile, ACutOffFileOfAnyKindIsRefused)
{
    writeCameraJpeg(randomPixels({64, 64}), 1, file("a.jpg"));
    randomPixels({64, 64}).save(file("a.png"));
    // BMP fills its rows up to a multiple of four bytes. At 24 bits a width of 63 gives 189 bytes
    // and 3 of padding, where 64 would need none.
    randomPixels({63, 64}).save(file("a.bmp"));
    writeFile(file("a.gif"),
              QByteArray::fromBase64("R0lGODlhCgAKAJEAAP////8AAAAA/wAAACH5BAAAAAAALAAAAAAKAAoAAAIWjC"
                                     "2Zhyoc3DOgAnXslfqo3mBMBJFMAQA7"));

    for (const QString &path : filesIn(folder.path())) {
        // Read before the loop overwrites the file, so that the cuts are made from the whole data.
        const QByteArray whole = readFile(path);
        // The whole file must load first, or the refusals below would prove nothing about the
        // cutting.
        EXPECT_NO_THROW(loadPicture(path)) << path;
        // The cuts lose the last bytes, lose half, leave 9 bytes of the beginning and leave
        // nothing.
        for (const qsizetype size : {whole.size() - 20, whole.size() / 2, qsizetype(9), qsizetype(0)}) {
            writeFile(path, whole.left(size));
            EXPECT_THAT([&] { loadPicture(path); }, FailsNaming(path)) << size;
        }
    }
}

TEST_F(PictureFile, AHeaderThatClaimsAHugeSizeIsRefused)
{
    QByteArray jpeg = encodeJpeg(quarters({16, 16}), {90});
    // Past the frame marker ff c0 come two bytes of length and one of precision, then height and
    // width with two bytes each. Both become 0xf101 = 61697, which makes about 3800 megapixels out
    // of a tiny file.
    jpeg.replace(jpeg.indexOf("\xff\xc0") + 5, 4, "\xf1\x01\xf1\x01");
    writeFile(file("huge.jpg"), jpeg);
    EXPECT_THAT([&] { loadPicture(file("huge.jpg")); },
                FailsNaming("huge.jpg: it has more than 200 megapixels"));
}

TEST_F(PictureFile, ASavedJpegHasTheFactorsQualityAndOnlyPixels)
{
    QImage picture = quarters({32, 32});
    // The text and the profile are planted here so that their absence from the saved file can be
    // checked below.
    picture.setText("Comment", "private");
    picture.setColorSpace(QColorSpace::SRgb);

    // Quality falls as the factor rises, but not in a straight line: from 2 to 15 it loses 7, from
    // 75 to 100 it loses 5.
    for (const auto &[factor, quality] :
         {std::pair{2, 97}, {15, 90}, {20, 88}, {50, 80}, {75, 75}, {100, 70}}) {
        saveJpeg(picture, file("saved.jpg"), Compression{factor});
        EXPECT_EQ(jpegQualityOf(file("saved.jpg")), quality);
    }
    EXPECT_FALSE(readFile(file("saved.jpg")).contains("private"));
    EXPECT_FALSE(readFile(file("saved.jpg")).contains("ICC_PROFILE"));
    // The folder "gone" doesn't exist, so the file can't be created, and the error must name it.
    EXPECT_THAT([&] { saveJpeg(picture, file("gone/saved.jpg"), Compression()); },
                FailsNaming("gone/saved.jpg"));
}

TEST_F(PictureFile, ThumbnailsAreMadeOfTheGoodFilesInNameOrder)
{
    const QStringList photos = realPhotos();
    copyFile(photos[0], file("b.JPG"));
    copyFile(photos[1], file("C.jpg"));
    copyFile(photos[2], file("a.jpg"));
    copyFile(photos[3], file("other.jpe"));
    // A photo cut short, an empty file, plain words and a folder all match the pattern, and must
    // be left out without stopping the rest.
    writeFile(file("cut.jpg"), readFile(photos[0]).left(50'000));
    writeFile(file("empty.jpg"), {});
    writeFile(file("words.jpg"), "not a picture");
    QDir().mkdir(file("folder.jpg"));

    QStringList paths;
    const Thumbnails thumbnails = Thumbnails::make(filesIn(folder.path() + '/', {"*.jpg"}), 120);
    for (qsizetype index = 0; index < thumbnails.count(); ++index) {
        paths << thumbnails.path(index);
        EXPECT_EQ(thumbnails.picture(index).width(), 120);
        EXPECT_LT(difference(thumbnails.picture(index), QImage(thumbnails.path(index))), 6);
    }
    // The order ignores case; by character codes C.jpg would come first. The pattern ignores case
    // too, as b.JPG is found, while other.jpe doesn't match.
    EXPECT_EQ(paths, QStringList({file("a.jpg"), file("b.JPG"), file("C.jpg")}));
}

/// Points the temporary folder of Qt, and so of the thumbnails, at another for the test's span.
class TemporaryFolder
{
public:
    explicit TemporaryFolder(const QString &path)
        : m_former(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", path.toLocal8Bit());
    }
    // Runs even when a failed ASSERT leaves the test early, so later tests get the former folder
    // back.
    ~TemporaryFolder() { qputenv("TMPDIR", m_former); }

private:
    QByteArray m_former;
};

TEST_F(PictureFile, ThumbnailsWaitInATemporaryFileThatGoesWithThem)
{
    const QStringList photos = realPhotos().mid(0, 2);
    const QDir temporary(file("temporary"));
    QDir().mkdir(temporary.path());
    {
        // Declared before the thumbnails and so destroyed after them: the variable still points
        // here while they clean up.
        const TemporaryFolder redirected(temporary.path());
        std::optional<Thumbnails> made = Thumbnails::make(photos, 120);

        // Moved into a list that shows them, as the browser does, they are read back whole and in any order.
        const Thumbnails listed = std::move(*made);
        // Destroying the object that was moved from must not take the file away from its new
        // owner.
        made.reset();
        ASSERT_EQ(listed.count(), 2);
        for (qsizetype index : {1, 0})
            EXPECT_LT(difference(listed.picture(index), QImage(photos[index])), 6);
    }
    // Checked after the inner scope has ended, when the last owner is gone.
    EXPECT_THAT(temporary.entryList(QDir::Files), testing::IsEmpty());
}

TEST_F(PictureFile, ThumbnailsForWhichTheDiskHasNoRoomWaitInMemory)
{
    const QStringList photos = realPhotos().mid(0, 3);
    const auto expectAllWhole = [&] {
        // Made inside the lambda, so that both the writing and the reading back happen under the
        // caller's limit.
        const Thumbnails thumbnails = Thumbnails::make(photos, 120);
        ASSERT_EQ(thumbnails.count(), photos.size());
        for (qsizetype index : {2, 0, 1})
            EXPECT_LT(difference(thumbnails.picture(index), QImage(photos[index])), 6);
    };

    // No room at all, and room for the first thumbnail and part of the next.
    for (const rlim_t room : {0, 20'000}) {
        SCOPED_TRACE(room);
        // Lives for one round of the loop, so the limit is lifted before the next one is set.
        const FullDisk full(room);
        expectAllWhole();
    }
    // A plain file stands where the folder should be, so no temporary file can be created in it.
    writeFile(file("not a folder"), {});
    const TemporaryFolder unusable(file("not a folder"));
    expectAllWhole();
}

} // namespace
} // namespace tovalin::test
