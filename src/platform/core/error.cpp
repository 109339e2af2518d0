#include "platform/core/error.h"

#include <QDir>

namespace tovalin {

Error::Error(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

Error Error::file(const QString &verb, const QString &path, const QString &reason)
{
    return Error(QString("Cannot %1 %2: %3").arg(verb, QDir::toNativeSeparators(path), reason));
}

QString Error::message() const
{
    return QString::fromUtf8(what());
}

} // namespace tovalin
