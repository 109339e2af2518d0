/*
 * Reports a row that a typed view needs but did not find, with the table's path and, if there is
 * one, the key.
 */
#include "common/data/store/rows.h"

#include "platform/core/error.h"

namespace tovalin {

void detail::throwMissingRow(const Table &table, const QString &key)
{
    throw Error::file("read", table.path(),
                      key.isEmpty() ? "a row is missing" : QString("a row of \"%1\" is missing").arg(key));
}

} // namespace tovalin
