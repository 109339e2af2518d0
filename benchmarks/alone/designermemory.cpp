#include "walldesigner.h"

#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/memory.h"
#include "support/driving/designers.h"
#include "support/driving/pictures.h"
#include "support/driving/windows.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTabBar>

#include <cstdio>

using namespace tovalin;
using namespace tovalin::test;

namespace {

/// The memory that the process holds now, in kilobytes.
double residentKilobytes()
{
    settle();
    const QString status = readFile("/proc/self/status");
    return QRegularExpression(R"(VmRSS:\s*(\d+) kB)").match(status).captured(1).toDouble();
}

/// Drops, zooms and saves one photo on the first slot of each page in turn, from the page `first` on.
void savePhotos(QWidget &designer, const QStringList &photos, int first, int count)
{
    const auto &tabs = control<QTabBar>(designer, "pageTabs");
    for (int save = first, page = first; save < first + count; ++page) {
        openTab(designer, tabs.tabText(page % tabs.count()));
        if (QWidget &slot = slotOf(designer, 1); slot.isVisible())
            placePicture(designer, photos.at(save++ % photos.size()), slot);
    }
}

} // namespace

// designer-memory <installation> <wall calendar> <photo folder> listing
// designer-memory <installation> <wall calendar> <photo folder> saves <count>
//
// Starts the program, opens the calendar and chooses the folder in its picture browser. Prints the kilobytes
// that listing the folder added or, after one save to warm up, those that each of `count` more saves added
// on average. Fails when a step fails or the program shows a message. A process of its own, so that nothing
// but the designer counts.
int main(int argc, char *argv[])
{
    shareHeapsBetweenThreads(); // as the program's main() does
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QString folder = arguments.value(3);
    const bool listing = arguments.value(4) == "listing";
    const int saves = arguments.value(5).toInt();

    double added = 0;
    QStringList failures;
    const QStringList messages = inWallDesigner(arguments, [&](QWidget &designer, ScriptedDesktop &desktop) {
        try {
            const double before = residentKilobytes();
            browseTo(designer, desktop, folder);
            const QStringList photos = listedPictures(designer);
            if (photos.size() != QDir(folder).entryList(QDir::Files).size())
                throw Error("Not every photo of " + folder + " was listed");
            if (listing) {
                added = residentKilobytes() - before;
            } else {
                savePhotos(designer, photos, 0, 1);
                const double warm = residentKilobytes();
                savePhotos(designer, photos, 1, saves);
                added = (residentKilobytes() - warm) / saves;
            }
        } catch (const std::exception &error) {
            failures << error.what();
        }
        designer.close();
    });
    failures << messages;
    if (!failures.isEmpty()) {
        std::fputs(qPrintable(failures.join('\n')), stderr);
        return EXIT_FAILURE;
    }
    std::printf("%.0f\n", added);
}
