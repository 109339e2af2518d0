#include "platform/core/files.h"

#include "platform/core/error.h"
#include "platform/core/filewriter.h"

#include <QFile>

#include <optional>

namespace tovalin {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error::file("read", path, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        throw Error::file("read", path, file.errorString());
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    FileWriter file(path);
    file.write(bytes);
    file.commit();
}

void writeFile(const QString &path, const QByteArray &bytes, const std::function<void()> &accompany)
{
    // The way back is written beforehand, since the failure may be that the disk is full.
    std::optional<FileWriter> oldFile;
    if (QFile::exists(path)) {
        oldFile.emplace(path).write(readFile(path));
        oldFile->flush();
    }

    writeFile(path, bytes);
    try {
        accompany();
    } catch (...) {
        oldFile ? oldFile->commit() : removeFile(path);
        throw;
    }
}

void copyFile(const QString &source, const QString &target)
{
    writeFile(target, readFile(source));
}

void removeFile(const QString &path)
{
    QFile file(path);
    if (file.exists() && !file.remove())
        throw Error::file("remove", path, file.errorString());
}

} // namespace tovalin
