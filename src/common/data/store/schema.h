#pragma once

#include "common/data/store/fieldmap.h"

#include <QHash>

namespace tovalin {

namespace detail {
QVariantHash namedValues(const FieldMap &map);
} // namespace detail

/// How rows of type Row are stored in one table.
template <typename Row>
struct Schema {
    /// The row's fields and values.
    FieldMap describe(Row row = {}) const
    {
        FieldMap fields;
        map(fields, row);
        return fields;
    }

    Row fromRecord(const Record &record) const
    {
        Row row;
        FieldMap fields(&record);
        map(fields, row);
        return row;
    }

    /// Lower-case field name to value, for layouts that read `table.field`.
    QVariantHash values(const Row &row) const { return detail::namedValues(describe(row)); }

    const char *table;
    void (*map)(FieldMap &, Row &);
    int Row::*page = nullptr; ///< in a table with one row for each page of a project
};

} // namespace tovalin
