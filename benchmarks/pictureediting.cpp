/*
 * Times the picture pane at two jobs: taking in a dropped 12-megapixel photo, against a round trip
 * through djpeg and cjpeg, and panning a zoomed photo of 24 megapixels, against one of 2. Both use
 * a Workplace, a shown window with one slot and one pane. A drop starts an edit and cancel() ends
 * it, while push() clicks a button and insists that the view paints after each click.
 */
#include "comparison.h"

#include "common/data/projectfiles.h"
#include "common/designer/canvas/pictureslot.h"
#include "common/designer/editing/picturepane.h"
#include "platform/core/error.h"
#include "support/driving/pictures.h"
#include "support/installation/testinstallation.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>

namespace tovalin::bench {
namespace {

/// One slot beside the picture pane, with the kind of drop that costs most.
class Workplace : public QWidget
{
public:
    explicit Workplace(Installation &installation)
        : m_slot(installation, "slot1", "Image 1")
        , m_pane(installation, "Bench", {.drop = {.compressesLargeSources = true}})
    {
        m_slot.setFixedSize(373, 280);
        auto *row = new QHBoxLayout(this);
        row->addWidget(&m_slot);
        row->addWidget(&m_pane);
        test::showWindow(*this);
    }

    void drop(const QString &photo)
    {
        const QString picture = "ProjectImages\\Bench_Image01.jpg";
        m_pane.edit(&m_slot, {.projectPicture = picture, .workingCopy = workingCopy(picture)}, photo);
        // Paints at once, so that showing the picture falls within a timed drop instead of waiting
        // for the event loop.
        repaint();
    }

    void cancel() { m_pane.cancelEdit(); }

    void push(const QString &button, int times)
    {
        auto &control = test::control<QAbstractButton>(*this, button);
        // Repeating this on a later push is harmless, as Qt keeps one entry for a filter installed
        // twice on the same object.
        test::control(*this, "pictureView").installEventFilter(this);
        while (times--) {
            // Cleared before the click, so that a paint from an earlier push cannot vouch for this
            // one.
            m_painted = false;
            control.click();
            QCoreApplication::processEvents();
            if (!m_painted)
                throw Error("Pushing " + button + " painted nothing");
        }
    }

private:
    bool eventFilter(QObject *, QEvent *event) override
    {
        m_painted |= event->type() == QEvent::Paint;
        // Lets the event go on to the view, which still has to paint.
        return false;
    }

    bool m_painted = false;
    // Being members, the slot and the pane are destroyed before the QWidget base, which then no
    // longer finds them among the children that it deletes.
    PictureSlot m_slot;
    PicturePane m_pane;
};

const Row drop("drop", 3, [](const QString &scratch) {
    const QString photo = makePhotos(scratch, 1, {4000, 3000}).first();
    test::TestInstallation installation;
    Workplace workplace(*installation);

    const auto ours = [&] {
        // Ends the edit of the round before, outside the timed part, so that our figure covers the
        // drop alone.
        workplace.cancel();
        return timed([&] { workplace.drop(photo); })();
    };
    // sh puts the argument that follows the script into $0, so the photo's path needs no quoting
    // within the script.
    return compare(ours, timed([&] { run("sh", {"-c", R"(djpeg "$0" | cjpeg > "$0.copy")", photo}); }));
});

const Row pan("pan", 2, [](const QString &scratch) {
    constexpr int steps = 50;
    test::TestInstallation installation;

    // Makes the photo, drops it and zooms in once, before any timing. The measure returned refers
    // to the workplace, which must therefore outlive compare().
    const auto panning = [&](Workplace &workplace, QSize size) {
        const QString folder = scratch + '/' + QString::number(size.width());
        QDir().mkdir(folder);
        workplace.drop(makePhotos(folder, 1, size).first());
        workplace.push("zoomInCoarse", 8);
        return [&workplace] {
            const Measure thereAndBack = timed([&] {
                workplace.push("panRight", steps);
                workplace.push("panLeft", steps);
            });
            // The figure is the time for one push: 500 milliseconds for 50 pushes each way give 5.
            return thereAndBack() / (2 * steps);
        };
    };
    Workplace large(*installation), small(*installation);
    return compare(panning(large, {6000, 4000}), panning(small, {1732, 1155}));
});

} // namespace
} // namespace tovalin::bench
