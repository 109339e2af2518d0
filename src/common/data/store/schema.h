#pragma once

#include "common/data/store/fieldmap.h"

#include <QHash>

namespace tovalin {

namespace detail {
QVariantHash namedValues(const FieldMap &map);
Record withTexts(const FieldMap &map, const QHash<QString, QString> &texts);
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

    /// A row from field name to text, as in a CSV file; dates read 2027-01-31, logicals true or false. Fields
    /// not named keep their defaults. Throws on an unknown field or a text that is not of the field's type.
    Row fromTexts(const QHash<QString, QString> &texts) const
    {
        return fromRecord(detail::withTexts(describe(), texts));
    }

    const char *table;
    void (*map)(FieldMap &, Row &);
    int Row::*page = nullptr; ///< in a table with one row for each page of a project
};

} // namespace tovalin
