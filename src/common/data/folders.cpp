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

/// Where an absolute path into another copy of `sources` lies in this one, when it exists here: the part
/// below the outermost folder of that name is tried first.
QString movedInto(const QString &sources, const QString &path)
{
    const QString name = QFileInfo(sources).fileName();
    const QStringList parts = path.split('/', Qt::SkipEmptyParts);
    for (qsizetype part = 0; part + 1 < parts.size(); ++part) {
        if (parts.at(part).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const QString here = spellingOnDisk(sources + '/' + parts.sliced(part + 1).join('/'));
        if (QFileInfo::exists(here))
            return here;
    }
    return {};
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
    if (QFileInfo::exists(inSources))
        return inSources;
    if (QDir::isAbsolutePath(path)) {
        const QString moved = movedInto(sources(), inSources);
        return moved.isEmpty() ? inSources : moved;
    }
    if (path.contains('/'))
        return inSources;
    const QString inData = spellingOnDisk(data() + '/' + path);
    return QFileInfo::exists(inData) ? inData : inSources;
}

QString Folders::storedPath(const QString &realPath) const
{
    const QString path = QDir::cleanPath(realPath);
    if (path != m_root && !path.startsWith(m_root + '/'))
        return realPath;
    // A name with a backslash, or with blanks at its end, has no relative form and stays whole.
    const QString relative = QDir::cleanPath(QDir(sources()).relativeFilePath(path)).replace('/', '\\');
    return resolve(relative) == path ? relative : realPath;
}

} // namespace tovalin
