/*
 * Brings an installation up to date, whether it is new or already there. Folders come first, then
 * the tables, and then the steps run in turn on one shared Installation.
 */
#include "content/install.h"

#include "common/data/installation.h"
#include "common/data/projectfiles.h"
#include "content/dates/stockdates.h"
#include "content/layouts/reportlayouts.h"
#include "content/pictures/installpictures.h"
#include "content/themes/stockthemes.h"
#include "platform/core/error.h"

#include <QDir>

namespace tovalin::content {

namespace {

/// In this order, at every refresh: so each is quick when nothing has changed.
constexpr void (*steps[])(Installation &) = {
    installPictures,
    installThemes,
    installDates,
    installLayouts,
};

void createFolders(const Folders &folders)
{
    for (const QString &folder :
         {folders.data(), folders.pdf(), folders.resolve(ProjectFiles::pictureFolder)}) {
        // An existing folder counts as success, so a refresh passes through. The system's message
        // is read at once, before another call can replace it.
        if (!QDir().mkpath(folder))
            throw Error::file("create", folder, qt_error_string());
    }
}

} // namespace

void install(const QString &root)
{
    createFolders(Folders(root));
    Installation::createTables(root);

    Installation installation(root);
    // An exception from one step keeps the later ones from running.
    for (const auto step : steps)
        step(installation);
}

} // namespace tovalin::content
