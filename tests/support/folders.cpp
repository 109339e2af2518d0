/*
 * Joins relative paths onto two root folders fixed at build time, and lists sample photographs
 * from a folder of the machine itself.
 */
#include "support/folders.h"

#include <QDir>

namespace tovalin::test {

QString sourcePath(const QString &relative)
{
    return QDir(SOURCE_DIR).filePath(relative);
}

QString binaryPath(const QString &relative)
{
    return QDir(BINARY_DIR).filePath(relative);
}

QString outputFolder(const QString &relative)
{
    QString folder = sourcePath("build/" + relative);
    QDir().mkpath(folder);
    return folder;
}

QStringList realPhotos()
{
    // Stays empty where that folder does not exist, so callers must cope without photographs.
    QStringList photos;
    for (const QFileInfo &file : QDir("/usr/share/backgrounds/mate/nature").entryInfoList({"*.jpg"}))
        photos << file.filePath();
    return photos;
}

} // namespace tovalin::test
