#pragma once

#include "support/driving/pictures.h"
#include "support/driving/windows.h"

#include <QDialog>
#include <QTextEdit>

#include <functional>
#include <memory>

// Drives the designer of any product. `canvas` is a page canvas, or a designer that shows only one.
// A page is turned to with `openTab(designer, "Mar")`, a caption typed with `type(canvas, "caption", text)`.

namespace tovalin {
class FittedText;
class Installation;
} // namespace tovalin

namespace tovalin::test {

/// Opens a designer, or any window that is made from an installation and a project, on the project.
template <class Window>
std::unique_ptr<QDialog> opened(Installation &installation, const QString &project)
{
    return std::make_unique<Window>(installation, project);
}

/// Such as opened<WallDesigner>, in a table of cases.
using Opener = std::function<std::unique_ptr<QDialog>(Installation &installation, const QString &project)>;

/// The text of the page tab that is in front.
QString currentPageTab(const QWidget &designer);

/// Opens "Layouts" and clicks the picture of the layout with this code.
void chooseLayout(QWidget &designer, const QString &code);

/// Opens "Themes" and clicks the theme.
void chooseTheme(QWidget &designer, const QString &name);

/// The highlighted entry of "layoutList" or "themeList"; empty if there is none.
QString highlighted(const QWidget &designer, const QString &list);

/// The lines of a caption box as it shows them. Without their blanks, which a PDF file does not hold.
QStringList linesOf(const QWidget &canvas, const QString &box);

/// The lines that a caption box of one line shows in place of its own once it is left, if it prints them on
/// several; none where it shows its own. A box that wraps shows its own lines as they print, and a test looks
/// at those.
const FittedText *printedLinesShownBy(const QTextEdit &box);

/// Where a caption box shows its lines, in its viewport: a box of one line once it is left the lines on which
/// they print, if they are several, and any box else its own.
QRectF shownLinesOf(const QTextEdit &box);

/// `number` counts from 1.
QWidget &slotOf(const QWidget &canvas, int number);

/// Where the visible slots lie on their page, in slot order.
QList<QRect> slotRects(const QWidget &canvas);

/// The sizes at which the visible slots frame their pictures, in slot order: those of their layout's slots.
QList<QSize> slotFrames(const QWidget &canvas);

QList<QSize> sizesOf(const QList<QRect> &rects);

/// Drags a listed picture into every visible slot and saves it. Starts with the browser's picture number
/// `first`, goes round, and returns the number at which to go on.
int fillSlots(QWidget &designer, const QWidget &canvas, int first = 0);

/// Clicks the tick box of an entry in a check list.
void toggleTick(const QWidget &designer, const QString &list, const QString &entry);

/// The entries of a check list that are ticked.
QStringList tickedItems(const QWidget &designer, const QString &list);

} // namespace tovalin::test
