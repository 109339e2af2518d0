/*
 * Runs the program from its start to its exit code. `runTovalin` applies the look, makes the
 * sources folder current and only then builds an `Application` and runs its event loop. All of it
 * happens inside `guarded`, whose result decides the exit code.
 */
#include "shell/application.h"

#include "common/controls/picturecontrols.h"
#include "platform/core/error.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/look.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

using namespace std::chrono_literals;

namespace tovalin {
namespace {

void sayFarewell()
{
    constexpr auto timeToRead = 700ms;

    desktop().showNote("See you next time");
    // The main event loop has ended by now, so a local one keeps events flowing for the 700 ms.
    QEventLoop loop;
    QTimer::singleShot(timeToRead, &loop, &QEventLoop::quit);
    loop.exec();
    desktop().hideNote();
}

} // namespace

Application::Application(const QString &root, const ProductTable &products)
    : m_installation(root)
    , m_window(m_installation, products)
{
    QApplication::setWindowIcon(stockPicture(m_installation, "icon.ico"));
    m_window.showMaximized();
}

void Application::exec()
{
    QApplication::exec();
    if (m_window.wasLeftByMenu())
        sayFarewell();
}

int runTovalin()
{
    const bool ran = guarded(nullptr, [] {
        applyLook();
        // Goes one level up from the current folder: started in /t/sources, it passes /t.
        const Folders folders(QDir::cleanPath(QDir::currentPath() + "/.."));
        if (!QDir::setCurrent(folders.sources()))
            throw Error::file("find", folders.sources(), "Tovalin must be started in its folder \"sources\"");
        Application(folders.root()).exec();
    });
    return ran ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace tovalin
