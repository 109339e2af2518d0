#pragma once

#include "common/data/store/schema.h"
#include "platform/table/table.h"

#include <algorithm>
#include <functional>
#include <optional>

// Typed views of tables. They hold no state of their own, so get them from the Installation as needed.
// Every change joins the open transaction, or is one of its own.

namespace tovalin {

namespace detail {
[[noreturn]] void throwMissingRow(const Table &table, const QString &key = {});
} // namespace detail

/// Alters a row that has just been read. Only the fields that it alters are written, so no window
/// overwrites another's work with an older copy.
template <typename Row>
using Change = std::function<void(Row &)>;

/// What the typed views share: rows by position.
template <typename Row>
class TableView
{
public:
    TableView(Table &table, const Schema<Row> &schema)
        : m_table(table)
        , m_schema(schema)
    {
    }

protected:
    Row read(int position) const { return m_schema.fromRecord(m_table.record(position)); }

    QList<Row> read(const QList<int> &positions) const
    {
        QList<Row> rows;
        for (int position : positions)
            rows.append(read(position));
        return rows;
    }

    Record recordOf(const Row &row) const { return m_schema.describe(row).record(); }
    int keyField() const { return m_schema.describe().keyField(); }
    QList<int> positionsOf(const QString &key) const { return m_table.find(keyField(), key); }

    void write(const QList<int> &positions, const Change<Row> &change) const
    {
        auto transaction = m_table.begin();
        for (int position : positions) {
            Row row = read(position);
            const Record before = recordOf(row);
            change(row);
            const Record after = recordOf(row);
            for (int field = 0; field < after.size(); ++field) {
                if (after[field] != before[field])
                    m_table.set(position, field, after[field]);
            }
        }
        transaction.commit();
    }

    Table &m_table;
    const Schema<Row> &m_schema;
};

/// A table that holds exactly one row.
template <typename Row>
class SingleRow : TableView<Row>
{
public:
    using TableView<Row>::TableView;

    Row get() const { return this->read(position()); }
    void update(const Change<Row> &change) const { this->write({position()}, change); }

private:
    int position() const
    {
        const QList<int> rows = this->m_table.rows();
        if (rows.isEmpty())
            detail::throwMissingRow(this->m_table);
        return rows.first();
    }
};

/// A table that is read and written as a whole.
template <typename Row>
class RowList : TableView<Row>
{
public:
    using TableView<Row>::TableView;

    /// In stored order.
    QList<Row> all() const { return this->read(this->m_table.rows()); }

    /// Writes nothing if the table holds these rows already.
    void replace(const QList<Row> &rows) const
    {
        if (rows == all())
            return;
        auto transaction = this->m_table.begin();
        this->m_table.clear();
        for (const Row &row : rows)
            this->m_table.append(this->recordOf(row));
        transaction.commit();
    }
};

/// A table of rows that belong to projects: those whose whole trimmed name is equal, case included.
/// In a table with one row for each project, the page is 0.
template <typename Row>
class ProjectRows : TableView<Row>
{
public:
    using TableView<Row>::TableView;

    /// The projects that have rows here, in order of character code.
    QStringList projects() const { return this->m_table.keys(this->keyField()); }

    /// In stored order.
    QList<Row> all(const QString &project) const { return this->read(this->positionsOf(project)); }

    std::optional<Row> find(const QString &project, int page = 0) const
    {
        const auto position = positionOf(project, page);
        return position ? std::optional(this->read(*position)) : std::nullopt;
    }

    /// Throws if there is no such row.
    Row get(const QString &project, int page = 0) const { return this->read(required(project, page)); }

    /// Throws if there is no such row.
    void update(const QString &project, int page, const Change<Row> &change) const
    {
        this->write({required(project, page)}, change);
    }

    void updateAll(const QString &project, const Change<Row> &change) const
    {
        this->write(this->positionsOf(project), change);
    }

    void append(const Row &row) const { this->m_table.append(this->recordOf(row)); }

    /// Marks the project's rows deleted: all, or those that pass the test.
    void remove(const QString &project, const std::function<bool(const Row &)> &test = {}) const
    {
        auto transaction = this->m_table.begin();
        for (int position : this->positionsOf(project)) {
            if (!test || test(this->read(position)))
                this->m_table.remove(position);
        }
        transaction.commit();
    }

private:
    std::optional<int> positionOf(const QString &project, int page) const
    {
        const auto pageMember = this->m_schema.page;
        for (int position : this->positionsOf(project)) {
            if (!pageMember || this->read(position).*pageMember == page)
                return position;
        }
        return std::nullopt;
    }

    int required(const QString &project, int page) const
    {
        const auto position = positionOf(project, page);
        if (!position)
            detail::throwMissingRow(this->m_table, project);
        return *position;
    }
};

} // namespace tovalin
