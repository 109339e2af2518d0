#pragma once

#include "platform/table/field.h"
#include "platform/table/transaction.h"

#include <QMap>

#include <map>
#include <memory>

namespace tovalin {

/// One table of a Database. Its files are read when a row is first needed.
///
/// Rows and fields are addressed by position; a row keeps its position until clear() or purge().
/// A change joins the open transaction, or is one of its own.
class Table
{
public:
    /// Throws unless the file is a whole table with exactly these fields.
    Table(Journal &journal, const QString &path, const Fields &fields);
    ~Table();
    Q_DISABLE_COPY_MOVE(Table)

    QString path() const;
    Transaction begin();

    /// The rows that are not marked deleted, in stored order.
    QList<int> rows();
    bool contains(int row);
    /// The rows whose field equals `value`, in stored order. Blanks around a text do not count.
    QList<int> find(int field, const QVariant &value);
    /// The different values of a text field, trimmed, in order of character code.
    QStringList keys(int field);

    Record record(int row);
    QVariant value(int row, int field);

    int append(const Record &record);
    /// Writes nothing if the field holds the value already.
    void set(int row, int field, const QVariant &value);
    /// Marks the row deleted.
    void remove(int row);
    void clear();
    /// Drops marked rows and superseded memos from the files. The other rows keep their order.
    void purge();

private:
    struct Files;
    using Index = QMap<QString, QList<int>>;

    std::map<int, Index> &indexes();
    const Index &index(int field);
    void addToIndexes(int row);
    void removeFromIndexes(int row);
    void replaceRecords(const QList<Record> &records);

    Journal &m_journal;
    std::unique_ptr<Files> m_files;
    std::map<int, Index> m_indexes;
    int m_rollbacksSeen = 0;
};

} // namespace tovalin
