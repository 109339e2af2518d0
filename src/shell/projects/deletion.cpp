/*
 * Deletes a project's rows first and then the files that belonged to it alone. Files are matched
 * to projects by name through ProjectFiles, and the living projects are read from the rows, so the
 * deleted one must be gone from there before abandonedFiles() looks. Failed removals are gathered
 * and reported together at the end.
 */
#include "shell/projects/deletion.h"

#include "common/data/installation.h"
#include "common/data/projectfiles.h"
#include "common/data/projects.h"
#include "platform/core/error.h"
#include "platform/core/files.h"

#include <QDir>

namespace tovalin {
namespace {

/// A folder that projects keep files in, and the test of whose a file there is.
struct Place {
    const char *folder;
    // A pointer to a member function, so that one loop can serve both folders with their different
    // tests.
    bool (ProjectFiles::*claims)(const QString &fileName) const;
};

constexpr Place places[] = {
    {ProjectFiles::orderFolder, &ProjectFiles::claimsOrderFile},
    {ProjectFiles::pictureFolder, &ProjectFiles::claimsPicture},
};

/// The files that `own` claims and no living project does.
QStringList abandonedFiles(Installation &installation, const ProjectFiles &own)
{
    std::vector<ProjectFiles> living;
    // All products are asked, since a project of another product may claim the same file name.
    for (const Product &product : Product::all()) {
        for (const QString &project : installation.pages(product).projects()) {
            if (fitsFileName(project))
                living.emplace_back(product, project);
        }
    }

    QStringList paths;
    for (const Place &place : places) {
        const QDir folder(installation.resolve(place.folder));
        for (const QString &file : folder.entryList(QDir::Files | QDir::Hidden)) {
            // The same test serves both sides: a file that the deleted project and one living
            // project claim is kept.
            const auto claimsIt = [&](const ProjectFiles &files) { return (files.*place.claims)(file); };
            if (claimsIt(own) && std::ranges::none_of(living, claimsIt))
                paths << folder.filePath(file);
        }
    }
    return paths;
}

void removeFiles(const QStringList &paths)
{
    constexpr int mostNamed = 10;

    QStringList failures;
    for (const QString &path : paths) {
        // Caught file by file, so that one failure does not stop the removal of the rest.
        try {
            removeFile(path);
        } catch (const Error &error) {
            failures << error.message();
        }
    }
    // Keeps the message short: 13 failures give ten lines and "... and 3 more". The count is taken
    // before the shortened list is assigned.
    if (failures.size() > mostNamed)
        failures = failures.first(mostNamed) << QString("... and %1 more").arg(failures.size() - mostNamed);
    if (!failures.isEmpty())
        throw Error("The project is deleted, but some of its files remain.\n\n" + failures.join('\n'));
}

} // namespace

void deleteProject(Installation &installation, const QString &name)
{
    // Read before the rows go, because the project's kind, and with it the product, could not be
    // looked up afterwards.
    const auto saved = installation.savedProjects().find(name);
    const Product *product = saved ? Product::ofKind(saved->kind) : nullptr;
    removeProjectRows(installation, name);
    // Without a known product there is no way to tell which files are the project's, so only its
    // rows are removed.
    if (product)
        removeFiles(abandonedFiles(installation, ProjectFiles(*product, name)));
}

} // namespace tovalin
