#include "xserver.h"

#include "platform/core/error.h"

#include <QCursor>
#include <QProcess>
#include <QScopeGuard>
#include <QWidget>

#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <poll.h>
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
    : m_probe(xcb_connect(nullptr, nullptr), &xcb_disconnect)
{
    // openbox runs its start-up command once it manages the screen.
    m_process.start("openbox", {"--sm-disable", "--startup", "echo managing"});
    QByteArray said;
    while (!said.contains("managing") && m_process.waitForReadyRead(10'000))
        said += m_process.readAllStandardOutput();
    if (!said.contains("managing"))
        throw Error("Cannot start the window manager openbox: "
                    + QString(said + m_process.readAllStandardError()));
    if (xcb_connection_has_error(m_probe.get()))
        throw Error("Cannot reach the X server");
}

WindowManager::~WindowManager()
{
    m_process.terminate();
    m_process.waitForFinished();
}

void WindowManager::whileBusy(const std::function<void()> &step)
{
    stop();
    const auto resume = qScopeGuard([&] { kill(pid_t(m_process.processId()), SIGCONT); });
    step();
}

/// Stops the manager at a moment when it does not hold the X server to itself, as it does for moments:
/// stopped in one of them, it would hold the server for good.
void WindowManager::stop()
{
    const auto manager = pid_t(m_process.processId());
    for (;;) {
        kill(manager, SIGSTOP);
        const xcb_get_input_focus_cookie_t asked = xcb_get_input_focus(m_probe.get());
        xcb_flush(m_probe.get());
        pollfd answer{.fd = xcb_get_file_descriptor(m_probe.get()), .events = POLLIN, .revents = 0};
        const bool answered = poll(&answer, 1, 500) > 0;
        if (!answered)
            kill(manager, SIGCONT);
        free(xcb_get_input_focus_reply(m_probe.get(), asked, nullptr));
        if (answered)
            return;
    }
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
