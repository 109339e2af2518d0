#include "platform/imaging/thumbnails.h"

#include "platform/imaging/picturefile.h"

#include <QDir>
#include <QThreadPool>

namespace tovalin {

QStringList filesIn(const QString &folder, const QStringList &patterns)
{
    if (folder.isEmpty()) // QDir would take it for the working folder
        return {};

    const QDir directory(folder);
    QStringList files = directory.entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (QString &file : files)
        file = QDir::cleanPath(directory.absoluteFilePath(file));
    return files;
}

QList<Thumbnail> makeThumbnails(const QStringList &files, int side, const std::function<void()> &meanwhile)
{
    constexpr int pauseMilliseconds = 50;

    QList<Thumbnail> thumbnails;
    for (const QString &file : files)
        thumbnails.append({file, {}});

    // Not the global pool: Qt's scaling hands work to that one and waits for it.
    QThreadPool pool;
    for (Thumbnail &thumbnail : thumbnails) {
        pool.start([&thumbnail, side] {
            try {
                thumbnail.picture = loadPicture(thumbnail.path, {side, side});
            } catch (const std::exception &) {
                // Folders hold all sorts of files; what is no picture is left out below.
            }
        });
    }
    while (!pool.waitForDone(pauseMilliseconds)) {
        if (meanwhile)
            meanwhile();
    }

    thumbnails.removeIf([](const Thumbnail &thumbnail) { return thumbnail.picture.isNull(); });
    return thumbnails;
}

} // namespace tovalin
