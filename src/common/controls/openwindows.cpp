#include "common/controls/openwindows.h"

#include <QApplication>
#include <QWidget>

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

/// Hands a window up to its grandparent when its parent closes.
class Adoption : public QObject
{
public:
    explicit Adoption(QWidget &window)
        : QObject(&window)
        , m_window(window)
    {
        watchOpener();
    }

private:
    void watchOpener()
    {
        if (QWidget *parent = m_window.parentWidget())
            parent->window()->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool minimized = event->spontaneous();
        if (event->type() != QEvent::Hide || minimized || !m_window.isVisible())
            return false;

        QWidget *grandparent = static_cast<QWidget *>(watched)->parentWidget();
        if (!grandparent) // the program itself is ending
            return false;

        watched->removeEventFilter(this);
        const QRect place = m_window.geometry();
        m_window.setParent(grandparent, m_window.windowFlags());
        m_window.setGeometry(place);
        m_window.show();
        watchOpener();
        return false;
    }

    QWidget &m_window;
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

void bringToFront(QWidget &window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

} // namespace tovalin
