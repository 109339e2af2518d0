/*
 * Drives the main window and the windows it opens through a product's route, from wizard to order.
 * The constructor, restart() and moveInstallation() all end in start(), which builds a main window
 * on the installation as it then is. createProject() and reopenProject() both reach the designer
 * through visitDesigner(), which copes with modal and non-modal designers. createProject() has to
 * come first, because it stores the project name that reopenProject() picks and pages() reads.
 */
#include "journey.h"

#include "platform/report/previewer.h"
#include "support/driving/ordering.h"
#include "support/folders.h"

#include <QDir>

namespace tovalin::test {

// The `extern` declaration in the header gives this constant external linkage; without it a
// namespace-level const would be private to this file.
const Route wallRoute{.name = "wall",
                      .product = ProductId::Wall,
                      .tab = "Photo Calendars",
                      .createButton = "createWall",
                      .wizard = "snewcalendar",
                      .designer = "picalendarwall",
                      .uploadWindow = "uploadwall2"};

const Route cardRoute{.name = "card",
                      .product = ProductId::Card,
                      .tab = "Photo Cards",
                      .createButton = "createCard",
                      .wizard = "newcard",
                      .designer = "card",
                      .uploadWindow = "uploadcard",
                      .designerIsModal = false};

// `installation` is declared before `m_route`, so it reads `route.name` before the route is moved
// from.
Journey::Journey(Route route)
    : installation(outputFolder("journeys/" + route.name))
    , m_route(std::move(route))
{
    const QDir root(installation.root());
    // Saving a picture does not create folders, so this one has to exist before the first
    // photograph().
    root.mkdir("screens");
    root.mkdir("photos");
    for (const QString &photo : realPhotos())
        QFile::link(photo, root.filePath("photos/" + QFileInfo(photo).fileName()));
    start();
}

void Journey::start()
{
    m_window.emplace(*installation, productTable());
    m_window->showMaximized();
    showWindow(*m_window);
}

void Journey::restart()
{
    // The old window goes before the installation is reopened. Left to emplace() in start(), it
    // would outlive that step.
    m_window.reset();
    installation.reopen();
    start();
}

void Journey::moveInstallation(const QString &root)
{
    m_window.reset();
    installation.moveTo(root);
    start();
}

void Journey::createProject(const QString &name, const Steps &inWizard, const Steps &inDesigner)
{
    // Kept for later calls, also across a restart, since it belongs to the journey and not to the
    // window.
    m_project = name;
    openTab(*m_window, m_route.tab);
    photograph(*m_window, "main");

    const auto fillIn = [&](QWidget &wizard) {
        type(wizard, "name", name);
        // `inWizard` may be empty; `inDesigner` is called unchecked.
        if (inWizard)
            inWizard(wizard);
        photograph(wizard);
        click(wizard, "OK");
    };
    visitDesigner([&] { click(*m_window, m_route.createButton); }, {{m_route.wizard, fillIn}},
                  [&](QWidget &designer) {
                      photograph(designer, "new-project");
                      browseTo(designer, desktop, installation.root() + "/photos");
                      inDesigner(designer);
                  });
}

void Journey::reopenProject(const Steps &inDesigner)
{
    pick(*m_window, "projects", m_project);
    photograph(*m_window, "saved-projects");
    visitDesigner([&] { click(*m_window, "open"); }, {}, inDesigner);
}

void Journey::visitDesigner(const std::function<void()> &open, std::vector<Visit> before, const Steps &steps)
{
    // A modal designer blocks the click that opens it, so its steps are queued behind the
    // wizard's: for the wall, `snewcalendar` and then `picalendarwall`. The card's designer is
    // looked up once `newcard` is done, and is closed here.
    if (m_route.designerIsModal) {
        before.push_back({m_route.designer, steps});
        inModals(open, before);
        return;
    }
    inModals(open, before);
    QWidget *designer = shownWindow(m_route.designer);
    ASSERT_TRUE(designer);
    steps(*designer);
    designer->close();
    settle();
}

Sheet Journey::preview(QWidget &window, const QString &button, const QString &pictureName)
{
    // Stays a default sheet if the previewer's steps do not run.
    Sheet shown;
    inModal([&] { click(window, button); }, "previewer",
            [&](QWidget &previewer) {
                photograph(previewer, pictureName);
                shown = dynamic_cast<Previewer &>(previewer).pages().first();
            });
    return shown;
}

void Journey::order(QWidget &designer, const QString &button, const QString &orderNumber)
{
    click(designer, button);
    approveAndSend(orderNumber, m_route.uploadWindow, [this](QWidget &window) { photograph(window); });
}

void Journey::photograph(QWidget &window, const QString &name)
{
    settle();
    // The number has at least two digits, so files sort in the order taken: the first is
    // `01-main.png` if createProject() begins the journey. Counting goes on after a restart.
    const QString file = QString("%1/screens/%2-%3.png")
                             .arg(installation.root())
                             .arg(++m_screenCount, 2, 10, QChar('0'))
                             .arg(name.isEmpty() ? window.objectName() : name);
    EXPECT_TRUE(window.grab().save(file)) << file;
}

QList<Page> Journey::pages()
{
    return installation->pages(Product::of(m_route.product)).all(m_project);
}

} // namespace tovalin::test
