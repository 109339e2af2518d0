/*
 * Turns a described row into a hash, pairing each field's name with the value at the same
 * position.
 */
#include "common/data/store/schema.h"

namespace tovalin::detail {

QVariantHash namedValues(const FieldMap &map)
{
    QVariantHash values;
    for (int field = 0; field < map.fields().size(); ++field)
        values.insert(map.fields()[field].name, map.record()[field]);
    return values;
}

} // namespace tovalin::detail
