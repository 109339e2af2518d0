#pragma once

#include "support/driving/windows.h"

#include <QImage>

// Drives the picture browser, the editing panel and the frame dialogs with the mouse. `window` is any widget
// that holds them. Their buttons are clicked by name: `click(window, "sepia")`, "savePicture",
// "cancelPicture", "removePicture", "zoomInCoarse", "panFastLeft".

namespace tovalin::test {

class ScriptedDesktop;

/// Clicks "Browse Images" and chooses the folder.
void browseTo(QWidget &window, ScriptedDesktop &desktop, const QString &folder);

/// The full paths of the listed pictures.
QStringList listedPictures(const QWidget &window);

/// Presses on the thumbnail of the file (its name or full path), moves onto `target` and lets go.
void dragPicture(QWidget &window, const QString &file, QWidget &target);

bool isEditingPicture(const QWidget &window);

/// Zooms in until the picture can be saved.
void zoomToCover(QWidget &window);

/// Writes on the picture in the editing panel, and returns to its first page.
void writeOnPicture(QWidget &window, const QString &text);

/// dragPicture(), zoomToCover() and "Save".
void placePicture(QWidget &window, const QString &file, QWidget &target);

/// The picture being edited, as the screen shows it.
QImage shownPicture(const QWidget &window);

} // namespace tovalin::test
