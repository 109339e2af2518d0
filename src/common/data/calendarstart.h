#pragma once

#include <QString>
#include <QStringList>

namespace tovalin {

inline constexpr int daysPerWeek = 7;
inline constexpr int monthsPerYear = 12;

/// "Sunday" to "Saturday", as a month's grid runs. Printed names are in PageTexts.
const QStringList &englishWeekdayNames();

/// "January" to "December", as the tables store a start month. Printed names are in MonthNames.
const QStringList &englishMonthNames();

/// The English name of month 1 to 12.
QString englishMonthName(int month);

/// 1 to 12; an unknown name counts as January.
int monthNumber(const QString &englishName);

/// The first month of a twelve-month calendar.
struct CalendarStart {
    /// The year in which calendar month 1 to 12 falls: months before the start belong to the next year.
    int yearOf(int calendarMonth) const { return calendarMonth < month ? year + 1 : year; }

    /// The twelve calendar months in the order in which they hang: 11, 12, 1, ... 10.
    QList<int> months() const;

    bool operator==(const CalendarStart &) const = default;

    int month = 1;
    int year = 0;
};

} // namespace tovalin
