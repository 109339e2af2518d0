#pragma once

#include <QStringList>

// The lines of the lists beside the date editor's day grid.

namespace tovalin {

class DayGrid;
class Installation;

/// "07/04 Independence Day": the month's holidays, then the entries of the ticked date sets, each in stored
/// order. Unlike a printed day, it has room for all that fall together.
QStringList holidayLines(Installation &installation, const DayGrid &month);

/// "7/4 Picnic": the project's texts of month 1 to 12, in day order.
QStringList dayTextLines(Installation &installation, const QString &project, int month);

} // namespace tovalin
