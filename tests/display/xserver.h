#pragma once

#include <QPoint>
#include <QProcess>
#include <QString>

#include <sys/types.h>

#include <functional>
#include <memory>

class QWidget;
struct xcb_connection_t;

namespace tovalin::test {

/// An X server of the tests' own on a free display, 1024 x 768 at 96 dpi, for as long as it lives.
class XServer
{
public:
    /// Throws if it does not start.
    XServer();
    ~XServer();

    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    /// Such as ":3", for DISPLAY.
    const QString &display() const { return m_display; }

private:
    void stop();

    pid_t m_process = 0;
    QString m_display;
};

/// A window manager on the tests' X server for as long as it lives, which frames, stacks and focuses the
/// windows as a desktop does. Throws if it does not start.
class WindowManager
{
public:
    WindowManager();
    ~WindowManager();

    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;

    /// Runs `step` while the window manager stands still, as a busy one does, and then lets it catch up
    /// with all that happened meanwhile.
    void whileBusy(const std::function<void()> &step);

private:
    void stop();

    QProcess m_process;
    /// A client of the X server's own, which finds whether the server answers anyone but the manager.
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)> m_probe;
};

/// Presses and releases the left button of the server's own pointer at this point of the widget, so that the
/// server, as for a user, decides which window takes it. The events arrive with the next turns of the event
/// loop. More `presses` follow one another as fast as in a double or triple click.
void pressWithRealMouse(const QWidget &widget, QPoint position, int presses = 1);

} // namespace tovalin::test
