/*
 * Collects what falls on each day, for printing a month and for marking a year's events. Holidays
 * and ticked entries are the copies taken by the constructor, but day texts and settings are read
 * at each call, so only those show later changes.
 */
#include "engine/almanac.h"

#include "common/data/installation.h"

namespace tovalin {

Almanac::Almanac(Installation &installation)
    : m_installation(installation)
    , m_holidays(installation.holidays().all())
    , m_tickedEntries(installation.dateSets().all())
{
    m_tickedEntries.removeIf([](const DateSetEntry &entry) { return !entry.checked; });
}

MonthNotes Almanac::loadHolidays(const DayGrid &grid) const
{
    MonthNotes month{.grid = grid, .printHolidays = m_installation.settings().get().printHolidays};

    for (const Holiday &holiday : m_holidays) {
        if (!grid.contains(holiday.date))
            continue;
        // With two holidays on one day, the second replaces the first here, while the list below
        // keeps both.
        month.days[holiday.date.day() - 1].holiday = holiday.name.trimmed();
        month.holidayList += holiday.date.toString(u"MM/dd ") + holiday.name.trimmed() + u'\r';
    }
    for (const DateSetEntry &entry : m_tickedEntries) {
        if (grid.contains(entry.date))
            month.days[entry.date.day() - 1].entry = entry.text.trimmed();
    }
    for (const DayTexts &row : m_installation.checkLists().tickedDayTexts(grid.month())) {
        for (size_t day = 0; day < row.days.size(); ++day) {
            if (DayTexts::counts(row.days[day]))
                month.days[day].texts << row.days[day];
        }
    }
    return month;
}

EventMarks Almanac::highlightEventDates(const QString &project, int year) const
{
    EventMarks marks;
    const auto mark = [&](int month, int day) { marks[month - 1] << DayGrid(year, month).cellOf(day); };

    for (const DayTexts &row : m_installation.dayTexts().all(project)) {
        // Another month number would index outside the twelve sets.
        if (row.month < 1 || row.month > monthsPerYear)
            continue;
        // A text stored for February 29 is marked in 2024 but not in 2023.
        for (int day = 1; day <= DayGrid(year, row.month).dayCount(); ++day) {
            if (DayTexts::counts(row.days[day - 1]))
                mark(row.month, day);
        }
    }
    for (const DateSetEntry &entry : m_tickedEntries) {
        // Entries carry a full date and count only in their own year, whereas day texts recur in
        // any year.
        if (entry.date.year() == year)
            mark(entry.date.month(), entry.date.day());
    }
    return marks;
}

} // namespace tovalin
