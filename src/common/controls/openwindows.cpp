#include "common/controls/openwindows.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace tovalin {
namespace {

// The windows carry their own entries, so no entry can outlive its window.
constexpr auto kindProperty = "projectWindow";
constexpr auto projectProperty = "project";

QWidgetList projectWindows()
{
    QWidgetList windows = QApplication::topLevelWidgets();
    windows.removeIf([](const QWidget *window) {
        return !window->isVisible() || window->property(kindProperty).isNull();
    });
    return windows;
}

/// Makes the window, which stays open and in its place, a child of `parent`.
void moveInto(QWidget &window, QWidget &parent)
{
    const QRect place = window.geometry();
    // The move hides the window and shows it again. A window manager forgets what it knew of a hidden
    // window, such as that it stays on top, and may do so only once the window is back under the same
    // native window; so the window comes back as a new one, which the window manager learns afresh.
    if (QWindow *native = window.windowHandle())
        native->destroy();
    window.setParent(&parent, window.windowFlags());
    window.setGeometry(place);
    window.show();
}

/// Hands a window up to its grandparent when its parent closes.
class Adoption : public QObject
{
public:
    explicit Adoption(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        m_window.installEventFilter(this);
        watchOpener();
    }

private:
    void watchOpener()
    {
        if (m_opener)
            m_opener->removeEventFilter(this);
        m_opener = m_window.parentWidget() ? m_window.parentWidget()->window() : nullptr;
        if (m_opener)
            m_opener->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_window) {
            if (event->type() == QEvent::ParentChange)
                watchOpener();
            return false;
        }
        const bool minimized = event->spontaneous();
        if (event->type() != QEvent::Hide || minimized || !m_window.isVisible())
            return false;

        if (QWidget *grandparent = m_opener->parentWidget()) // else the program itself is ending
            moveInto(m_window, *grandparent);
        return false;
    }

    QWidget &m_window;
    QPointer<QWidget> m_opener;
};

} // namespace

void registerWindow(QWidget &window, ProjectWindow kind, const QString &project)
{
    window.setProperty(kindProperty, int(kind));
    window.setProperty(projectProperty, project.trimmed());
}

QWidget *openWindow(ProjectWindow kind, const QString &project)
{
    for (QWidget *window : projectWindows()) {
        if (window->property(kindProperty) == int(kind)
            && window->property(projectProperty) == project.trimmed())
            return window;
    }
    return nullptr;
}

bool hasOpenWindow(const QString &project)
{
    return openWindow(ProjectWindow::Designer, project) || openWindow(ProjectWindow::Order, project);
}

bool anyProjectHasOpenWindow()
{
    return !projectWindows().isEmpty();
}

void showModeless(std::unique_ptr<QWidget> window)
{
    new Adoption(*window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window.release()->show();
}

void adoptOrderWindows(QWidget &opener)
{
    for (QWidget *window : projectWindows()) {
        if (window->property(kindProperty) == int(ProjectWindow::Order) && window->parentWidget() != &opener)
            moveInto(*window, opener);
    }
}

void bringToFront(QWidget &window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

} // namespace tovalin
