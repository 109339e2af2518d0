#include "stockpictures.h"

#include "pictureformats.h"
#include "platform/core/error.h"
#include "platform/core/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtConcurrentMap>

namespace tovalin::content {
namespace {

/// Maps the path of each picture written to the fingerprint of its recipe.
constexpr auto ledgerName = ".pictures.json";

/// Raise it when the same recipe gives another picture, so that installations are redrawn.
constexpr auto rendererRevision = "1";

QString fingerprint(const StockPicture &picture)
{
    return QCryptographicHash::hash(rendererRevision + picture.recipe, QCryptographicHash::Sha1).toHex();
}

/// Returns the failure's message, since an Error would not arrive whole from a worker thread.
QString tryWrite(const QDir &folder, const StockPicture &picture)
{
    const QFileInfo file(folder, picture.path);
    try {
        folder.mkpath(file.absolutePath());
        writeFile(file.filePath(), encodePicture(picture.draw(), file.suffix()));
        return {};
    } catch (const Error &error) {
        return Error::file("draw", picture.path, error.message()).message();
    }
}

} // namespace

int refreshPictures(const QString &folder, const QList<StockPicture> &pictures)
{
    const QDir root(folder);
    const QString ledgerPath = root.filePath(ledgerName);
    QJsonObject ledger;
    if (QFileInfo::exists(ledgerPath))
        ledger = QJsonDocument::fromJson(readFile(ledgerPath)).object();

    QList<StockPicture> stale;
    for (const StockPicture &picture : pictures) {
        const QString wanted = fingerprint(picture);
        if (ledger.value(picture.path) != wanted || !root.exists(picture.path))
            stale.append(picture);
        ledger.insert(picture.path, wanted);
    }
    if (stale.isEmpty())
        return 0;

    const auto failures = QtConcurrent::blockingMapped<QStringList>(
        stale, [&](const StockPicture &picture) { return tryWrite(QDir(folder), picture); });
    for (const QString &failure : failures) {
        if (!failure.isEmpty())
            throw Error(failure);
    }
    writeFile(ledgerPath, QJsonDocument(ledger).toJson());
    return int(stale.size());
}

} // namespace tovalin::content
