/*
 * Times the book designer's turn to a spread of two pages with nine photos each, and allows it
 * half the time that djpeg needs to decode the same 18 files one after another. Each round first
 * turns away from the spread, outside the timed part.
 */
#include "comparison.h"

#include "photobook/bookdesigner.h"
#include "support/driving/windows.h"
#include "support/installation/testinstallation.h"
#include "support/scripteddesktop.h"

namespace tovalin::bench {
namespace {

const Row spread("spread", 0.5, [](const QString &scratch) {
    constexpr int photosOnAPage = 9;
    const test::ScriptedDesktop desktop;
    const QStringList photos = makePhotos(scratch, 2 * photosOnAPage, {2400, 1800});

    test::TestInstallation installation;
    installation.addProject(ProductId::Book, "Bench");
    for (const int number : {2, 3}) {
        installation->pages(Product::of(ProductId::Book)).update("Bench", number, [&](Page &page) {
            page.layout = "E1";
            // Page 2 takes photos 0 to 8 and page 3 takes 9 to 17, so the spread shows no photo
            // twice.
            std::ranges::copy(photos.mid(number % 2 * photosOnAPage, photosOnAPage), page.pictures.begin());
        });
    }
    BookDesigner designer(*installation, "Bench");
    test::showWindow(designer);

    const auto turnTo = [&](const QString &tab) {
        test::openTab(designer, tab);
        // Without this the painting could wait for the event loop and escape the clock.
        designer.repaint();
    };
    const auto ours = [&] {
        turnTo("4"); // whose slots are empty, so that every photo is read anew
        return timed([&] { turnTo("2"); })();
    };
    return compare(ours, timed([&] {
                       // One process for each photo, with the pixels discarded, so the reference
                       // includes 18 program starts but no writing to disk.
                       for (const QString &photo : photos)
                           run("djpeg", {"-outfile", "/dev/null", photo});
                   }));
});

} // namespace
} // namespace tovalin::bench
