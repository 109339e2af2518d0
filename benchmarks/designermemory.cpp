#include "comparison.h"

#include "platform/core/error.h"
#include "support/folders.h"
#include "support/installation/testinstallation.h"
#include "support/programs.h"

#include <QDir>
#include <QFileInfo>

namespace tovalin::bench {
namespace {

constexpr double kilobytesPerMegabyte = 1e3;

/// Photos of each size, all in one folder.
QString photoFolder(const QString &scratch, const QList<std::pair<int, QSize>> &photos)
{
    const QString folder = scratch + "/photos";
    QDir().mkpath(folder);
    for (const auto &[count, size] : photos) {
        const QString part = scratch + "/part";
        for (const QString &photo : makePhotos(part, count, size)) {
            const QString name =
                QString("%1x%2-%3").arg(size.width()).arg(size.height()).arg(QFileInfo(photo).fileName());
            if (!QDir().rename(photo, folder + '/' + name))
                throw Error("Cannot move " + photo + " to " + folder);
        }
    }
    return folder;
}

/// The megabytes that designer-memory finds a wall calendar's designer to add, on a new calendar with the
/// folder given.
double addedMegabytes(const QString &scratch, const QString &folder, const QStringList &measure)
{
    test::TestInstallation installation(scratch + "/installation");
    installation.addProject(ProductId::Wall, "Bench");
    installation.close();

    const test::ProgramResult result = test::runProgram(
        test::binaryPath("bin/designer-memory"), QStringList{installation.root(), "Bench", folder} + measure);
    if (result.exitCode != 0)
        throw Error("designer-memory failed: " + result.errors);
    return result.output.toDouble() / kilobytesPerMegabyte;
}

// Most photos of a keen photographer's folder are of a few megapixels, and some of 24.
const Row listingMemory("listing-memory", 1, [](const QString &scratch) {
    const QString folder = photoFolder(scratch, {{1400, {1600, 1200}}, {100, {6000, 4000}}});
    return Figures{addedMegabytes(scratch, folder, {"listing"}), 120};
});

const Row saveMemory("save-memory", 1, [](const QString &scratch) {
    const QString folder = photoFolder(scratch, {{20, {6000, 4000}}});
    return Figures{addedMegabytes(scratch, folder, {"saves", "20"}), 2};
});

} // namespace
} // namespace tovalin::bench
