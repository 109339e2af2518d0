#pragma once

#include "common/data/store/schema.h"
#include "platform/report/pagevalues.h"

namespace tovalin {

/// Lets a layout read the row's fields as `table.field`.
template <typename Row>
void setRow(PageValues &values, const Schema<Row> &schema, const Row &row)
{
    values.setRow(schema.table, schema.values(row));
}

} // namespace tovalin
