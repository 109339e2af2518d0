#include "comparison.h"
#include "platform/table/database.h"

#include <QDir>

namespace tovalin::bench {
namespace {

constexpr int commitsPerFigure = 200;

/// A table in a database of its own, in which one row after another is looked up, changed and committed.
class ChangingTable
{
public:
    ChangingTable(const QString &folder, int rowCount)
        : m_database(folder)
        , m_rowCount(rowCount)
    {
        const Fields fields{Field::text("name", 30), Field::number("number", 9), Field::memo("notes")};
        QList<Record> records;
        for (int row = 0; row < rowCount; ++row)
            records.append({QString::number(row), 0, "as it was"});
        m_database.create("rows", fields, records);
        m_table = &m_database.open("rows", fields);
    }

    /// Milliseconds for one commit.
    double measure()
    {
        return timed([&] {
                   for (int commit = 0; commit < commitsPerFigure; ++commit)
                       change();
               })()
               / commitsPerFigure;
    }

private:
    enum { Name, Number, Notes };

    void change()
    {
        constexpr int stride = 7919; // a prime, to reach all parts of the table
        const int row = m_table->find(Name, ++m_changes * stride % m_rowCount).first();
        auto transaction = m_database.begin();
        m_table->set(row, Number, m_changes);
        m_table->set(row, Notes, QString::number(m_changes));
        transaction.commit();
    }

    Database m_database;
    Table *m_table;
    int m_rowCount;
    int m_changes = 0;
};

const Row tableCommit("table-commit", 2, [](const QString &scratch) {
    QDir(scratch).mkdir("large");
    QDir(scratch).mkdir("small");
    ChangingTable large(scratch + "/large", 100'000);
    ChangingTable small(scratch + "/small", 100);
    return compare([&] { return large.measure(); }, [&] { return small.measure(); });
});

} // namespace
} // namespace tovalin::bench
