/*
 * Opens each picture below the installation's sources folder, strictly as the format its extension
 * names, and checks that it decodes to more than one flat colour. It also counts the sample images
 * that are large enough to print.
 */
#include "support/installation/testinstallation.h"
#include "support/matchers.h"

#include <QDirIterator>
#include <QImageReader>

namespace tovalin::test {
namespace {

TEST(StockPictures, AreInTheFormatOfTheirExtensionAndShowSomething)
{
    TestInstallation installation;
    QDirIterator files(installation->folders().sources(), {"*.jpg", "*.gif", "*.bmp", "*.ico"}, QDir::Files,
                       QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    int printableSamples = 0;
    while (files.hasNext()) {
        const QFileInfo file = files.nextFileInfo();
        QImageReader reader(file.filePath(), file.suffix().toLower().toLatin1());
        // Otherwise the reader could recognise a misnamed file by its content, and the wrong
        // extension would go unnoticed.
        reader.setAutoDetectImageFormat(false);
        const QSize size = reader.size();
        if (file.dir().dirName() == "sample images" && std::min(size.width(), size.height()) >= 2200)
            ++printableSamples;

        // Each side is capped by itself, so 3000 by 2200 becomes 100 by 100 and a 32 by 32 icon
        // keeps its size. The proportions do not matter for this check.
        reader.setScaledSize(size.boundedTo({100, 100}));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << file.filePath();
        QImage blank = image;
        // A picture of a single colour equals a copy filled with its top left pixel.
        blank.fill(image.pixelColor(0, 0));
        EXPECT_FALSE(image == blank) << file.filePath();
    }
    EXPECT_EQ(printableSamples, 12);
}

} // namespace
} // namespace tovalin::test
