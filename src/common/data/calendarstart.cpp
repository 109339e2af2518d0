/*
 * Provides the English weekday and month names and converts between a month's name, its number and
 * the order of a calendar's months.
 */
#include "common/data/calendarstart.h"

namespace tovalin {

const QStringList &englishWeekdayNames()
{
    static const QStringList names{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                   "Thursday", "Friday", "Saturday"};
    return names;
}

const QStringList &englishMonthNames()
{
    static const QStringList names{"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
    return names;
}

QString englishMonthName(int month)
{
    // A month outside 1 to 12 gives an empty string.
    return englishMonthNames().value(month - 1);
}

int monthNumber(const QString &englishName)
{
    // "March" has index 2 and gives 3. An unknown name, "march" included, has index -1, gives 0
    // and is raised to 1.
    return std::max(1, int(englishMonthNames().indexOf(englishName.trimmed())) + 1);
}

QList<int> CalendarStart::months() const
{
    QList<int> months;
    // Counts from zero to wrap around: for a start in month 11, step 0 gives 10 % 12 + 1 = 11 and
    // step 2 gives 12 % 12 + 1 = 1.
    for (int step = 0; step < monthsPerYear; ++step)
        months.append((month - 1 + step) % monthsPerYear + 1);
    return months;
}

} // namespace tovalin
