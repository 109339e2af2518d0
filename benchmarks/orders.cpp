/*
 * Measures what sending an order costs in time, file size and memory. A FullProject fills an
 * installation with generated photos, then either sends the order in this process through the
 * approval and upload windows, or closes the installation and lets the order-memory program send
 * it. Both ways count as successful only if the order file exists afterwards. Time is compared
 * with img2pdf and qpdf, size with the photos that went in, and memory with a fixed figure.
 */
#include "comparison.h"
#include "pdfreference.h"

#include "common/data/projectfiles.h"
#include "common/layouts/pagelayout.h"
#include "order/approvaldialog.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "support/driving/windows.h"
#include "support/folders.h"
#include "support/installation/testinstallation.h"
#include "support/programs.h"
#include "support/scripteddesktop.h"

#include <QFileInfo>

namespace tovalin::bench {
namespace {

constexpr int photosPerPage = 9;
constexpr QSize photoSize{2400, 1800};
constexpr double bytesPerMegabyte = 1e6;

/// A project with nine different photos on each of the given pages.
class FullProject
{
public:
    FullProject(const QString &scratch, OrderKind kind, const LayoutTable &layouts, int firstPage,
                int pageCount)
        : m_scratch(scratch)
        , m_kind(kind)
        , m_installation(scratch + "/installation")
        , m_photos(makePhotos(scratch + "/photos", pageCount * photosPerPage, photoSize))
    {
        const Product &product = Product::of(kind);
        // Picks the first layout with exactly nine slots. The table has to contain one, because
        // the iterator is dereferenced for each page below.
        const auto layout = std::ranges::find(layouts.all(), photosPerPage,
                                              [](const PageLayout &layout) { return layout.slots.size(); });
        // With no server to go to, Send ends as soon as the file is complete.
        m_installation->service().update([](Service &service) {
            service.pdfPassword = "bench";
            service.calendarSite = service.bookSite = "http://127.0.0.1:1";
        });
        m_installation.addProject(product.id, name);

        // Runs on from page to page, so that no photo is used twice. The photos made are exactly
        // as many as the loops take: 13 pages of 9 slots use 117.
        auto photo = m_photos.cbegin();
        for (int number = firstPage; number < firstPage + pageCount; ++number) {
            m_installation->pages(product).update(name, number, [&](Page &page) {
                page.layout = layout->code;
                for (int slot = 0; slot < photosPerPage; ++slot) {
                    // Slots count from 0 in the page but from 1 for slotPicture(), so pictures[0]
                    // gets the path of slot 1.
                    page.pictures[slot] = ProjectFiles(product, name).slotPicture(number, slot + 1);
                    copyFile(*photo++, m_installation->resolve(page.pictures[slot]));
                }
            });
        }
    }

    /// Approves the project and sends it. Returns the milliseconds that Send took.
    double send()
    {
        test::ScriptedDesktop desktop;
        // A file left by an earlier round would satisfy the check below even if this Send wrote
        // nothing.
        removeFile(orderFile());
        askForApproval(nullptr, *m_installation, {m_kind, name});
        test::click(*test::shownWindow("approval"), "I Agree");
        test::type(*test::shownWindow("upload2"), "vkemail", orderNumber);
        // Only the click on Send is timed; approving and typing the number are done before the
        // clock starts.
        const double milliseconds = timed([] { test::click(*test::shownWindow("upload2"), "Send"); })();
        requireOrderFile(desktop.takeMessageTexts().join('\n'));
        return milliseconds;
    }

    Figures timeAgainstImg2pdf()
    {
        // send() goes in without timed(), because it already returns milliseconds, and timing it
        // from outside would add the approval to them.
        return compare([this] { return send(); }, pdfReference(m_photos, m_scratch));
    }

    // Needs a project that has not been sent yet: an order file already there would satisfy the
    // check without order-memory writing one.
    double peakMegabytes()
    {
        // Closed while the other process works on the installation, and reopened before
        // orderFile() resolves a path through it.
        m_installation.close();
        const test::ProgramResult result =
            test::runProgram(test::binaryPath("bin/order-memory"), {m_installation.root(), name});
        m_installation.reopen();
        // Comes before the exit code, so that a missing file is reported together with the
        // messages that order-memory wrote to its error output.
        requireOrderFile(result.errors);
        if (result.exitCode != 0)
            throw Error("order-memory failed: " + result.errors);
        // The output counts units of 1024 bytes, so 292969 of them become 300.0 megabytes.
        return result.output.toDouble() * 1024 / bytesPerMegabyte;
    }

    double fileMegabytes() { return double(QFileInfo(orderFile()).size()) / bytesPerMegabyte; }

    double photoMegabytes() const
    {
        double bytes = 0;
        for (const QString &photo : m_photos)
            bytes += double(QFileInfo(photo).size());
        return bytes / bytesPerMegabyte;
    }

private:
    static constexpr auto name = "Bench";
    static constexpr auto orderNumber = "100200"; ///< as order-memory types it

    QString orderFile()
    {
        return m_installation->resolve(ProjectFiles(Product::of(m_kind), name).orderFile(orderNumber));
    }

    void requireOrderFile(const QString &messages)
    {
        if (!QFileInfo::exists(orderFile()))
            throw Error("No order file was written: " + messages);
    }

    QString m_scratch;
    OrderKind m_kind;
    test::TestInstallation m_installation;
    QStringList m_photos;
};

FullProject wallCalendar(const QString &scratch)
{
    // The braces construct the project directly in the caller's object, so the installation inside
    // is neither copied nor moved.
    return {scratch, OrderKind::Wall, wallLayouts(), Page::frontCoverNumber, 13};
}

const Row orderWall("order-wall", 1,
                    [](const QString &scratch) { return wallCalendar(scratch).timeAgainstImg2pdf(); });

const Row orderBook("order-book", 1, [](const QString &scratch) {
    return FullProject(scratch, OrderKind::Book, bookLayouts(), 1, 20).timeAgainstImg2pdf();
});

const Row orderSize("order-size", 1, [](const QString &scratch) {
    FullProject calendar = wallCalendar(scratch);
    calendar.send();
    // The reference is an allowance: the size of the photos, a tenth more, and 2 megabytes. With
    // the limit of 1, photos of 100 megabytes permit an order file of 112.
    return Figures{calendar.fileMegabytes(), calendar.photoMegabytes() * 1.1 + 2};
});

const Row orderMemory("order-memory", 1, [](const QString &scratch) {
    // Against a fixed reference and a limit of 1, the row fails as soon as the peak exceeds 300
    // megabytes.
    return Figures{wallCalendar(scratch).peakMegabytes(), 300};
});

} // namespace
} // namespace tovalin::bench
