#pragma once

#include "common/data/folders.h"
#include "platform/table/field.h"

#include <QMap>
#include <QSet>

namespace tovalin::test {

/// Watches every project's rows and pictures on disk. Check-list ticks do not count.
class ProjectWatch
{
public:
    explicit ProjectWatch(const QString &root);

    /// The projects that were there at the last call and have changed or gone since.
    /// Throws if a row names a project picture that is missing.
    QSet<QString> changedProjects();

private:
    using ByProject = QMap<QString, QList<Record>>;

    struct WatchedTable {
        QString path;
        int keyField;
        int tickField;
        QByteArray bytes;
        ByProject rows;
        QMultiMap<QString, QString> pictures;
    };

    static void read(WatchedTable &table);

    Folders m_folders;
    QList<WatchedTable> m_tables;
    ByProject m_last;
};

} // namespace tovalin::test
