/*
 * Clones a calendar in three steps: it renames the pictures in the source's pages, copies the
 * files, and creates the project from the changed pages. Pages and files get their new names from
 * the same counterpart(), which keeps them in agreement.
 */
#include "shell/projects/cloning.h"

#include "common/data/installation.h"
#include "common/data/placeholders.h"
#include "common/data/projectfiles.h"
#include "common/data/projects.h"
#include "platform/core/files.h"

#include <QDir>
#include <QScopeGuard>

namespace tovalin {

void cloneWallCalendar(Installation &installation, const QString &source, const QString &name)
{
    const Product &wall = Product::of(ProductId::Wall);
    const ProjectFiles original(wall, source);
    const ProjectFiles clone(wall, name);
    const QDir folder(installation.resolve(ProjectFiles::pictureFolder));

    QList<Page> pages = installation.pages(wall).all(source);
    for (Page &page : pages) {
        for (QString &picture : page.pictures) {
            if (holdsPicture(picture))
                picture = clone.counterpart(picture);
        }
        // The imprint's picture may lie anywhere. It is renamed only if it is in the picture
        // folder and the source claims its name; otherwise the clone refers to the same file as
        // the source.
        const QFileInfo logo(installation.resolve(page.imprint.picture));
        if (original.claimsPicture(logo.fileName()) && logo.dir() == folder)
            page.imprint.picture = clone.counterpart(logo.fileName());
    }

    // The files come first, so that no row ever names a picture that is still to be copied.
    QStringList copies;
    // Runs on every way out until it is dismissed, so an exception from copying or from
    // createProject() removes the copies.
    auto undo = qScopeGuard([&] {
        for (const QString &copy : std::as_const(copies))
            QFile::remove(copy);
    });
    for (const QString &file : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (original.claimsPicture(file)) {
            // Listed before the copying starts, so that a copy that fails partway is removed too.
            copies << installation.resolve(clone.counterpart(file));
            copyFile(folder.filePath(file), copies.last());
        }
    }
    createProject(installation, wall, name, pages);
    // The new rows now name these files; without this, a successful return would delete them.
    undo.dismiss();
}

} // namespace tovalin
