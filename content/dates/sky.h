#pragma once

#include <QDate>
#include <QList>

// Days of the sun and the moon in United States Eastern Time, from the leading terms of the usual
// astronomical series. The moments behind them are good to a few minutes in this century.

namespace tovalin::content {

/// `season` runs from 0, the March equinox, to 3, the December solstice.
QDate seasonStart(int year, int season);

/// `quarter` runs from 0, the new moon, to 3, the last quarter.
QList<QDate> moonPhaseDays(int year, int quarter);

} // namespace tovalin::content
