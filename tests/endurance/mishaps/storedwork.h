#pragma once

#include <QList>
#include <QVariantMap>

namespace tovalin::test {

/// The user's work in an installation, as independent readers find it on disk. A table, a layout or an order
/// file that cannot be read fails the test.
struct StoredWork {
    static StoredWork in(const QString &root);

    QStringList tablesUnlike(const StoredWork &other) const;

    /// Without the check lists and their ticks, which every designer sets anew as it opens.
    QMap<QString, QList<QVariantMap>> tables;
    /// The digests of the project pictures that rows name, by stored path; empty for one that is missing.
    QMap<QString, QString> pictures;
    QStringList orderFiles;
};

} // namespace tovalin::test
