#pragma once

#include <QDate>
#include <QList>

namespace tovalin::content {

/// The days of `year` that `anchor` names: a month and day such as "07-04", a movable feast, a phase of the
/// moon or the start of a season. Empty for an anchor that is none of these.
QList<QDate> anchorDays(const QString &anchor, int year);

} // namespace tovalin::content
