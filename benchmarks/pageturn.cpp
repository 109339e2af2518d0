/*
 * Checks how far the number of projects slows a page turn in the wall calendar's designer. The
 * same turn is timed in an installation of 500 projects and in one of 5, and the first may take
 * 1.5 times as long. A measure types a new caption before the clock starts, then times the change
 * of tab and the repaint.
 */
#include "comparison.h"

#include "common/data/product.h"
#include "support/driving/designers.h"
#include "support/installation/testinstallation.h"
#include "support/scripteddesktop.h"
#include "wallcal/walldesigner.h"

namespace tovalin::bench {
namespace {

/// A wall calendar's designer, with four photos on each of two months, in an installation of many projects.
class OpenCalendar
{
public:
    OpenCalendar(const QString &root, int projectCount, const QStringList &photos)
        : m_installation(root)
    {
        auto transaction = m_installation->begin();
        // Keeps the last name that the loop assigns, such as "Calendar 499". That project gets the
        // photos and is opened, so at least one project is needed.
        QString name;
        for (int project = 0; project < projectCount; ++project)
            m_installation.addProject(ProductId::Wall, name = QString("Calendar %1").arg(project));
        m_installation->pages(Product::of(ProductId::Wall)).updateAll(name, [&](Page &page) {
            page.layout = "C6";
            // Even pages take photos 0 to 3 and odd ones 4 to 7, so a turn to the neighbouring
            // page shows different photos.
            for (int slot = 0; slot < 4; ++slot)
                page.pictures.at(slot) = photos.at(page.number % 2 * 4 + slot);
        });
        transaction.commit();

        m_designer.emplace(*m_installation, name);
        test::showWindow(*m_designer);
    }

    /// Each turn has a new caption to store.
    Measure pageTurn()
    {
        return [this] {
            test::type(*m_designer, "caption", QString::number(++m_turns));
            return timed([this] {
                // Odd turns go to Feb and even ones to Jan, so two turns in a row never ask for
                // the same tab.
                test::openTab(*m_designer, m_turns % 2 ? "Feb" : "Jan");
                m_designer->repaint();
            })();
        };
    }

private:
    test::TestInstallation m_installation;
    // Filled once the projects exist, and declared after the installation that it refers to, so
    // that it is destroyed first.
    std::optional<WallDesigner> m_designer;
    int m_turns = 0;
};

const Row page500("page-500", 1.5, [](const QString &scratch) {
    const test::ScriptedDesktop desktop;
    const QStringList photos = makePhotos(scratch, 8, {1600, 1200});
    OpenCalendar crowded(scratch + "/crowded", 500, photos);
    OpenCalendar sparse(scratch + "/sparse", 5, photos);
    return compare(crowded.pageTurn(), sparse.pageTurn(), 21);
});

} // namespace
} // namespace tovalin::bench
