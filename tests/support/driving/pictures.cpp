/*
 * Drives the picture browser and the editing panel by the names of their widgets. A picture gets
 * from the thumbnails into a slot in three steps that build on one another: dragPicture() drops
 * it, zoomToCover() enlarges it until saving is enabled, and a click on "savePicture" keeps it.
 */
#include "support/driving/pictures.h"

#include "support/scripteddesktop.h"

#include <QListWidget>
#include <QTest>

namespace tovalin::test {

namespace {

/// The widget's middle or, where another lies on that, the nearest free point above it.
QPoint freePoint(const QWidget &widget)
{
    const QWidget *window = widget.window();
    QPoint point = widget.rect().center();
    // Goes up a pixel at a time until what lies there belongs to the widget. At the top edge it
    // gives up and returns that point, covered or not.
    while (point.y() > 0 && !widget.isAncestorOf(window->childAt(widget.mapTo(window, point))))
        --point.ry();
    return point;
}

} // namespace

void browseTo(QWidget &window, ScriptedDesktop &desktop, const QString &folder)
{
    desktop.paths.prepend(folder);
    click(window, "browse");
}

QStringList listedPictures(const QWidget &window)
{
    const auto &list = control<QListWidget>(window, "thumbnails");
    QStringList paths;
    for (int row = 0; row < list.count(); ++row)
        paths << list.item(row)->text();
    return paths;
}

void dragPicture(QWidget &window, const QString &file, QWidget &target)
{
    settle();
    auto &list = control<QListWidget>(window, "thumbnails");
    // The slash makes a bare name match a whole file name: "wide.jpg" finds "/photos/wide.jpg" but
    // not "/photos/extrawide.jpg".
    const auto items = list.findItems(file.startsWith('/') ? file : '/' + file, Qt::MatchEndsWith);
    if (items.isEmpty() || !list.isVisible() || !target.isVisible())
        throw Error("Cannot drag " + file + " onto " + target.objectName());

    list.scrollToItem(items.first());
    QWidget *viewport = list.viewport();
    const QPoint from = list.visualItemRect(items.first()).center();
    // The viewport that was pressed gets the moves and the release too, so the target's point is
    // given in its coordinates and may lie outside it.
    const QPoint to = viewport->mapFromGlobal(target.mapToGlobal(freePoint(target)));
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, (from + to) / 2);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    settle();
}

bool isEditingPicture(const QWidget &window)
{
    return control(window, "editingPanel").isVisible();
}

void zoomToCover(QWidget &window)
{
    constexpr int patience = 500;
    for (int clicks = 0; !control(window, "savePicture").isEnabled(); ++clicks) {
        // A picture that still cannot be saved after 500 clicks throws, instead of keeping the
        // test in this loop.
        if (clicks == patience)
            throw Error("The picture does not come to cover its frame");
        click(window, "zoomInCoarse");
    }
}

void writeOnPicture(QWidget &window, const QString &text)
{
    click(window, "addText");
    type(window, "pictureText", text);
    click(window, "textDown");
    click(window, "saveText");
}

void placePicture(QWidget &window, const QString &file, QWidget &target)
{
    dragPicture(window, file, target);
    zoomToCover(window);
    click(window, "savePicture");
}

QImage shownPicture(const QWidget &window)
{
    return control(window, "pictureView").grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace tovalin::test
