#pragma once

#include "platform/table/field.h"

// Whole tables, read and written in one go, outside any Database.
// Each function throws an Error that names the file.

namespace tovalin {

struct TableContents {
    /// The position of the field in each record, or -1.
    int indexOf(const QString &field) const;

    bool operator==(const TableContents &) const = default;

    Fields fields;
    QList<Record> records; ///< In stored order, without those marked deleted.
};

/// `path` names the table file; memos are beside it, under the same name with the suffix ".fpt".
TableContents readTable(const QString &path);

/// Creates or replaces the table. After a failure or a kill, the old table is still whole.
/// A value that does not fit its field is an error. Files that would not change are not touched.
void writeTable(const QString &path, const TableContents &contents);

/// Reads a table of the earlier product: Windows-1252, memos in a ".dbt" or ".fpt" file of any letter case.
/// Fields of types that we do not have are left out.
TableContents readLegacyTable(const QString &path);

} // namespace tovalin
