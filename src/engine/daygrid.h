#pragma once

#include "common/data/calendarstart.h"

#include <QDate>
#include <QStringList>

namespace tovalin {

/// One month laid out in cells, numbered from 1, in weeks that start on Sunday.
class DayGrid
{
public:
    /// No day ever reaches the last cell.
    static constexpr int cellCount = 38;

    /// `month` is 1 to 12.
    DayGrid(int year, int month);

    int year() const { return m_first.year(); }
    int month() const { return m_first.month(); }
    int dayCount() const { return m_first.daysInMonth(); }
    bool contains(const QDate &date) const { return date >= m_first && m_first.daysTo(date) < dayCount(); }

    /// Counts on past the month's last day.
    int cellOf(int day) const { return m_first.dayOfWeek() % daysPerWeek + day; }

    /// The day number in each cell, or a blank.
    QStringList cells() const;

    DayGrid next() const { return DayGrid(m_first.addMonths(1)); }
    DayGrid previous() const { return DayGrid(m_first.addMonths(-1)); }

private:
    explicit DayGrid(const QDate &first);

    QDate m_first;
};

} // namespace tovalin
