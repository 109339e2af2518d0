#pragma once

#include "common/data/rows/dates.h"
#include "engine/daygrid.h"

#include <QSet>

namespace tovalin {

class Installation;

/// What is to be printed on one day.
struct DayNotes {
    QStringList texts; ///< typed by the user, one for each ticked project that has any
    QString entry;     ///< of a ticked date set; the last one stored wins
    QString holiday;   ///< the last one stored wins
};

/// Everything that is dated in one month.
struct MonthNotes {
    DayGrid grid;
    /// Day 1 comes first. Texts may be stored for days that the month does not have.
    std::array<DayNotes, DayGrid::cellCount> days;
    /// A blank, then a line such as "07/04 Independence Day" for every holiday.
    QString holidayList = " ";
    bool printHolidays = true;
};

/// The grid cells that carry an event in each month of a year, January first.
using EventMarks = std::array<QSet<int>, monthsPerYear>;

/// Knows what falls on which day. Reads the holidays and ticked date sets once, so make one for each preview
/// or order and ask it for every page.
class Almanac
{
public:
    explicit Almanac(Installation &installation);

    /// The month's holidays, with the entries of the ticked date sets and the texts of the ticked projects.
    MonthNotes loadHolidays(const DayGrid &grid) const;

    /// Marks the days with a text of this project, ticked or not, or an entry of a ticked date set.
    /// A holiday is no event.
    EventMarks highlightEventDates(const QString &project, int year) const;

private:
    Installation &m_installation;
    QList<Holiday> m_holidays;
    QList<DateSetEntry> m_tickedEntries;
};

} // namespace tovalin
