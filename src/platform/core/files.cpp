#include "platform/core/files.h"

#include "platform/core/error.h"

#include <QFile>
#include <QSaveFile>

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
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    commitFile(file);
}

void commitFile(QSaveFile &file)
{
    // commit() alone overlooks a failure to write out the last buffered bytes.
    if (file.error() != QFileDevice::NoError || !file.flush() || !file.commit())
        throw Error::file("write", file.fileName(), file.errorString());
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
