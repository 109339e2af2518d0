/*
 * Lays a month's day numbers into blank cells; if the 1st is a Wednesday, it lands in cell 4.
 */
#include "engine/daygrid.h"

namespace tovalin {

DayGrid::DayGrid(int year, int month)
    : DayGrid(QDate(year, month, 1))
{
}

DayGrid::DayGrid(const QDate &first)
    : m_first(first)
{
}

QStringList DayGrid::cells() const
{
    QStringList cells(cellCount, " ");
    for (int day = 1; day <= dayCount(); ++day)
        cells[cellOf(day) - 1] = QString::number(day);
    return cells;
}

} // namespace tovalin
