#include "common/data/folders.h"

#include <QDir>
#include <QDirIterator>

namespace tovalin {

namespace {

/// The absolute path with each of its parts spelt as on disk, as far as they exist.
QString spellingOnDisk(const QString &path)
{
    const QFileInfo wanted(path);
    if (wanted.exists() || wanted.path() == path)
        return path;

    const QDir folder(spellingOnDisk(wanted.path()));
    const QString name = wanted.fileName();
    if (!folder.exists(name)) {
        QDirIterator entries(folder.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        while (entries.hasNext()) {
            entries.next();
            if (entries.fileName().compare(name, Qt::CaseInsensitive) == 0)
                return entries.filePath();
        }
    }
    return folder.filePath(name);
}

} // namespace

Folders::Folders(const QString &root)
    : m_root(QDir::cleanPath(QDir(root).absolutePath()))
{
}

QString Folders::resolve(const QString &storedPath) const
{
    // A path from outside may have real backslashes, or blanks at its end.
    if (QDir::isAbsolutePath(storedPath) && QFileInfo::exists(storedPath))
        return storedPath;

    const QString path = storedPath.trimmed().replace('\\', '/');
    if (path.isEmpty())
        return {};

    const QString inSources = spellingOnDisk(QDir::cleanPath(QDir(sources()).filePath(path)));
    if (path.contains('/') || QFileInfo::exists(inSources))
        return inSources;
    const QString inData = spellingOnDisk(data() + '/' + path);
    return QFileInfo::exists(inData) ? inData : inSources;
}

} // namespace tovalin
