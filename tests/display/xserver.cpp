#include "xserver.h"

#include "platform/core/error.h"

#include <QCursor>
#include <QProcess>
#include <QScopeGuard>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace tovalin::test {

XServer::XServer()
{
    int ready[2];
    if (pipe(ready) != 0)
        throw Error("Cannot start the X server: no pipe");
    m_process = fork();
    if (m_process == 0) {
        close(ready[0]);
        const std::string fd = std::to_string(ready[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-dpi", "96",
               "-nolisten", "tcp", "-noreset", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(ready[1]);

    // The server writes its display number, then a line break, once it takes connections. It dies if the
    // line break finds the pipe closed, so read up to it.
    QByteArray number;
    char next = 0;
    while (m_process > 0 && next != '\n') {
        const ssize_t length = read(ready[0], &next, 1);
        if (length < 0 && errno == EINTR)
            continue;
        if (length <= 0)
            break;
        number += next;
    }
    close(ready[0]);
    if (!number.endsWith('\n')) {
        stop();
        throw Error("Cannot start the X server Xvfb");
    }
    m_display = ':' + QString::fromLatin1(number).trimmed();
}

XServer::~XServer()
{
    stop();
}

void XServer::stop()
{
    if (m_process > 0) {
        kill(m_process, SIGTERM);
        waitpid(m_process, nullptr, 0);
        m_process = 0;
    }
}

WindowManager::WindowManager()
{
    // openbox runs its start-up command once it manages the screen.
    m_process.start("openbox", {"--sm-disable", "--startup", "echo managing"});
    QByteArray said;
    while (!said.contains("managing") && m_process.waitForReadyRead(10'000))
        said += m_process.readAllStandardOutput();
    if (!said.contains("managing"))
        throw Error("Cannot start the window manager openbox: "
                    + QString(said + m_process.readAllStandardError()));
}

WindowManager::~WindowManager()
{
    m_process.terminate();
    m_process.waitForFinished();
}

void WindowManager::whileBusy(const std::function<void()> &step)
{
    const auto manager = pid_t(m_process.processId());
    kill(manager, SIGSTOP);
    const auto resume = qScopeGuard([&] { kill(manager, SIGCONT); });
    step();
}

void pressWithRealMouse(const QWidget &widget, QPoint position, int presses)
{
    const QPoint onScreen = widget.mapToGlobal(position);
    QStringList arguments{"click", "--repeat", QString::number(presses), "1"};
    // xdotool would wait for a move that never comes if the pointer stands there already.
    if (QCursor::pos() != onScreen)
        arguments =
            QStringList{"mousemove", "--sync", QString::number(onScreen.x()), QString::number(onScreen.y())}
            + arguments;
    const int status = QProcess::execute("xdotool", arguments);
    if (status != 0)
        throw Error("xdotool could not press the mouse button");
}

} // namespace tovalin::test
