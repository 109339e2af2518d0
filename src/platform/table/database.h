#pragma once

#include "platform/table/table.h"

#include <QLockFile>

namespace tovalin {

/// A folder of tables, owned by one process at a time.
class Database
{
public:
    /// Takes the folder's lock and completes what a killed process had committed.
    /// Throws if the folder is missing, read-only or in use.
    explicit Database(const QString &folder);
    ~Database();

    /// Throws if the table is missing, damaged or has other fields; it is never created here.
    Table &open(const QString &name, const Fields &fields);
    /// A table that is open already.
    Table &table(const QString &name);

    bool exists(const QString &name) const;
    /// Makes a table, in place of any of that name. It must not be open.
    void create(const QString &name, const Fields &fields, const QList<Record> &records = {});
    QString pathOf(const QString &name) const;

    Transaction begin();
    /// Purges every open table.
    void purge();

private:
    QString m_folder;
    QLockFile m_lock;
    std::unique_ptr<Journal> m_journal;
    std::map<QString, Table> m_tables;
};

} // namespace tovalin
