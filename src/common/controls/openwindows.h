#pragma once

#include <QString>

#include <memory>

class QWidget;

// The modeless windows that work on a project. The main window stays usable beside them, so it asks here
// before it opens a second designer, deletes a project or starts maintenance.

namespace tovalin {

enum class ProjectWindow { Designer, Order };

/// From now on, and for as long as it is shown, the window counts as open on the project.
void registerWindow(QWidget &window, ProjectWindow kind, const QString &project);

/// The project's open window of that kind, or null.
QWidget *openWindow(ProjectWindow kind, const QString &project);

bool hasOpenWindow(const QString &project);
bool anyProjectHasOpenWindow();

/// Shows a window that lives until it is closed. Its parent should be its opener: under a modal window, Qt
/// gives input only to that window's children. If the opener closes first, the opener's parent takes it over.
void showModeless(std::unique_ptr<QWidget> window);

/// Makes `opener` the parent of every open approval and order window, which stay where they stand. Under a
/// modal window Qt gives input only to that window's children, so every designer takes them in as it opens:
/// one that a closed designer left behind would otherwise take no click until this one closes.
void adoptOrderWindows(QWidget &opener);

/// Restores the window if it is minimised, and puts it in front.
void bringToFront(QWidget &window);

} // namespace tovalin
