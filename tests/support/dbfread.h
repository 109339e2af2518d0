#pragma once

#include <QList>
#include <QVariantMap>

namespace tovalin::test {

/// The rows of a table file that are not marked deleted, as Python's dbfread sees them: lower-case field
/// name to text, number or bool. A date reads "2027-01-31"; a blank date or memo is an empty text.
QList<QVariantMap> dbfRead(const QString &path);

} // namespace tovalin::test
