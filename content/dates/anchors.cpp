#include "anchors.h"

#include "sky.h"

#include <QMap>

namespace tovalin::content {
namespace {

/// The Sunday after the Church's first full moon of spring, which follows from the year's epact.
QDate easter(int year)
{
    const int golden = year % 19 + 1;
    const int century = year / 100 + 1;
    const int droppedLeapDays = 3 * century / 4 - 12;
    const int moonCorrection = (8 * century + 5) / 25 - 5;
    int epact = (11 * golden + 20 + moonCorrection - droppedLeapDays + 30) % 30;
    if (epact == 24 || (epact == 25 && golden > 11))
        ++epact;
    const QDate fullMoon = QDate(year, 3, 21).addDays((53 - epact) % 30);
    return fullMoon.addDays(7 - fullMoon.dayOfWeek() % 7);
}

/// Days from the Hebrew calendar's epoch to the mean new moon that opens `hebrewYear`, moved on a day
/// where the year would begin on a Sunday, Wednesday or Friday.
qint64 daysToNewYearMoon(qint64 hebrewYear)
{
    constexpr qint64 partsInDay = 25920;
    constexpr qint64 partsInMonth = 29 * partsInDay + 13753;
    constexpr qint64 firstMoonPart = 12084;
    const qint64 months = (235 * hebrewYear - 234) / 19;
    const qint64 days = (firstMoonPart + months * partsInMonth) / partsInDay;
    return 3 * (days + 1) % 7 < 3 ? days + 1 : days;
}

/// Two further delays keep the lengths of the neighbouring years within their bounds.
QDate roshHashanah(int year)
{
    constexpr qint64 epochJulianDay = 347998;
    const int hebrewYear = year + 3761;
    const qint64 days = daysToNewYearMoon(hebrewYear);
    if (daysToNewYearMoon(hebrewYear + 1) - days == 356)
        return QDate::fromJulianDay(epochJulianDay + days + 2);
    return QDate::fromJulianDay(epochJulianDay + days
                                + (days - daysToNewYearMoon(hebrewYear - 1) == 382 ? 1 : 0));
}

/// The 25th of the third month. In years of 355 and 385 days the second month is a day longer.
QDate hanukkah(int year)
{
    const QDate newYear = roshHashanah(year);
    return newYear.addDays(newYear.daysTo(roshHashanah(year + 1)) % 10 == 5 ? 84 : 83);
}

} // namespace

QList<QDate> anchorDays(const QString &anchor, int year)
{
    static const QMap<QString, QDate (*)(int)> feasts{
        {"easter", easter}, {"rosh hashanah", roshHashanah}, {"hanukkah", hanukkah}};
    static const QStringList phases{"new moon", "first quarter", "full moon", "last quarter"};
    static const QStringList seasons{"march equinox", "june solstice", "september equinox",
                                     "december solstice"};

    if (const auto feast = feasts.value(anchor))
        return {feast(year)};
    if (phases.contains(anchor))
        return moonPhaseDays(year, int(phases.indexOf(anchor)));
    if (seasons.contains(anchor))
        return {seasonStart(year, int(seasons.indexOf(anchor)))};
    const QDate fixed = QDate::fromString(QString("%1-%2").arg(year).arg(anchor), Qt::ISODate);
    return fixed.isValid() ? QList{fixed} : QList<QDate>();
}

} // namespace tovalin::content
