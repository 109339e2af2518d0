/*
 * Builds a calendar's tab captions: "Cov", then each month's first three letters, as "Sep" for
 * "September".
 */
#include "common/designer/window/designerprofile.h"

#include "common/data/calendarstart.h"

namespace tovalin {

QStringList calendarTabs()
{
    constexpr int letters = 3;
    QStringList tabs("Cov");
    for (const QString &month : englishMonthNames())
        tabs << month.left(letters);
    return tabs;
}

} // namespace tovalin
