/*
 * Compares the day grid with Python's calendar for every month of 501 years, and checks the small
 * neighbouring months where the year changes.
 */
#include "engine/daygrid.h"

#include "engine/gridvalues.h"
#include "platform/report/pagevalues.h"
#include "support/matchers.h"
#include "support/programs.h"

namespace tovalin::test {

TEST(DayGrid, EqualsAnIndependentCalendarFrom1900To2400)
{
    // Weeks begin on Sunday, and days outside the month print as blanks. A month needs at most 6 +
    // 31 = 37 cells, so cutting at 38 loses no day.
    const QString script = R"(
import calendar
weeks = calendar.Calendar(calendar.SUNDAY)
for year in range(1900, 2401):
    for month in range(1, 13):
        cells = (list(weeks.itermonthdays(year, month)) + [0] * 38)[:38]
        print(",".join(str(day or " ") for day in cells) + ";")
)";
    const QStringList expected = outputOf(python, {"-c", script}).split(";\n", Qt::SkipEmptyParts);
    ASSERT_EQ(expected.size(), 501 * 12);

    DayGrid grid(1900, 1);
    for (const QString &cells : expected) {
        ASSERT_EQ(grid.cells().join(u','), cells) << grid.month() << '/' << grid.year();
        grid = grid.next();
    }
}

TEST(DayGrid, SmallMonthsReachAcrossTheTurnOfTheYear)
{
    PageValues values;
    const auto text = [&](const char *name) { return values.value(name).toString().trimmed(); };

    // December 2006 began on a Friday, the sixth day of week 1, and its 31st was the Sunday of
    // week 6.
    loadCommonDays(values, DayGrid(2007, 1));
    EXPECT_EQ(text("sday1"), "");
    EXPECT_EQ(text("sday2"), "1");
    EXPECT_EQ(text("sprevmonth"), "December");
    EXPECT_EQ(text("pmw1s6"), "1");
    EXPECT_EQ(text("pmw6s1"), "31");
    EXPECT_EQ(text("pmw6s7"), "");

    loadCommonDays(values, DayGrid(2006, 12));
    EXPECT_EQ(text("snextmonth"), "January");
    EXPECT_EQ(text("nmw1s2"), "1");
    EXPECT_EQ(text("nmw5s4"), "31");
}

} // namespace tovalin::test
