#include "platform/core/files.h"

#include "platform/core/error.h"
#include "platform/core/filewriter.h"

#include <QFile>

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
    writeFile(path, bytes, [] {});
}

void writeFile(const QString &path, const QByteArray &bytes, const std::function<void()> &accompany)
{
    FileWriter file(path);
    file.write(bytes);
    file.flush();
    accompany();
    file.commit();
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
