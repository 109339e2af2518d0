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

void bringToFront(QWidget &window)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

} // namespace tovalin
