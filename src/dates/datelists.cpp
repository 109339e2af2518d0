/*
 * Builds the lines by reading the stored rows afresh at each call, and keeps nothing between
 * calls. Joining the lines is left to the caller.
 */
#include "dates/datelists.h"

#include "common/data/installation.h"
#include "engine/daygrid.h"

namespace tovalin {

QStringList holidayLines(Installation &installation, const DayGrid &month)
{
    QStringList lines;
    const auto list = [&](const QDate &date, const QString &text) {
        if (month.contains(date))
            lines << date.toString(u"MM/dd ") + text.trimmed();
    };
    for (const Holiday &holiday : installation.holidays().all())
        list(holiday.date, holiday.name);
    for (const DateSetEntry &entry : installation.dateSets().all()) {
        if (entry.checked)
            list(entry.date, entry.text);
    }
    return lines;
}

QStringList dayTextLines(Installation &installation, const QString &project, int month)
{
    const DayTexts row = installation.dayTexts().find(project, month).value_or(DayTexts());
    QStringList lines;
    // The loop runs over the cells and not over the month's length, so a text stored past the
    // month's last day is listed too.
    for (int day = 1; day < DayGrid::cellCount; ++day) {
        if (const QString &text = row.days.at(day - 1); DayTexts::counts(text))
            lines << QString("%1/%2 ").arg(month).arg(day) + text;
    }
    return lines;
}

} // namespace tovalin
