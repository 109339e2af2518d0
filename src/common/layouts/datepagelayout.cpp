/*
 * Lists the ten day-grid designs, finds one by its stored code and builds the file names from
 * number(), so that code 0 gives "walldates10" and, for the order, "pwalldates10".
 */
#include "common/layouts/datepagelayout.h"

#include <algorithm>

namespace tovalin {

QString DatePageLayout::picture() const
{
    return QString("images\\datelayout%1.gif").arg(number());
}

QString DatePageLayout::previewReportName() const
{
    return QString("walldates%1").arg(number());
}

QString DatePageLayout::orderReportName() const
{
    return u'p' + previewReportName();
}

const QList<DatePageLayout> &datePageLayouts()
{
    static const QList<DatePageLayout> layouts{
        {1, "Designer"},   {2, "Standard 1"}, {familyPlannerCode, "Family Planner"},
        {4, "Standard 2"}, {5, "Standard 3"}, {6, "Standard 4"},
        {7, "Standard 5"}, {8, "Standard 6"}, {9, "Designer 2"},
        {0, "Fun"},
    };
    return layouts;
}

const DatePageLayout *findDatePageLayout(int code)
{
    const QList<DatePageLayout> &layouts = datePageLayouts();
    // Searches by value because code 0 stands last in the list, so a code is not an index.
    const auto found = std::ranges::find(layouts, code, &DatePageLayout::code);
    return found == layouts.end() ? nullptr : &*found;
}

} // namespace tovalin
