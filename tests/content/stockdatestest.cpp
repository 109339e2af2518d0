/*
 * Checks the holidays and date sets that a new installation holds, and what a refresh does to
 * them. Each stored day is turned into a line such as "2024-03-31 Easter", so that comparing dates
 * and names comes down to comparing strings. The expected lines come from a Python calendar
 * library in one test and from a fixed list in another.
 */
#include "content/dates/stockdates.h"
#include "support/installation/testinstallation.h"
#include "support/matchers.h"
#include "support/programs.h"

namespace tovalin::test {
namespace {

QString line(QDate date, const QString &name)
{
    return date.toString(Qt::ISODate) + ' ' + name;
}

// Federal holidays must be the last entry of their date, while the other days need only be stored
// somewhere. The script prints just the first day of a Hebrew holiday that lasts several, by
// skipping a day whose predecessor has the same name.
TEST(StockDates, HolidaysAgreeWithAnIndependentCalendarAndFederalOnesWinTheirDay)
{
    // Louisiana adds the days that follow from Easter.
    const QString script = R"(
import holidays
from datetime import timedelta
ours = {"Martin Luther King, Jr. Day": "Martin Luther King Jr. Day", "Washington's Birthday": "Presidents' Day",
        "Thanksgiving Day": "Thanksgiving", "Juneteenth National Independence Day": "Juneteenth"}
years = range(2000, 2061)
federal = holidays.US(years=years, observed=False)
for day, name in federal.items():
    print("federal", day, ours.get(name, name))
for day, name in holidays.US(years=years, observed=False, state="LA").items():
    if name in ("Mardi Gras", "Good Friday", "Election Day"):
        print("other", day, name)
hebrew = dict(holidays.Israel(years=years))
for day, name in hebrew.items():
    if day.year in years and name in ("Passover I", "Yom Kippur", "Hanukkah") and hebrew.get(day - timedelta(1)) != name:
        print("other", day, name.removesuffix(" I"))
)";
    TestInstallation installation;
    QStringList stored;
    QMap<QDate, QString> printed;
    for (const Holiday &holiday : installation->holidays().all()) {
        stored.append(line(holiday.date, holiday.name));
        // A later holiday of the same date replaces the earlier one here, so the map ends up with
        // the last name for each date.
        printed[holiday.date] = stored.last();
    }

    const QStringList answers = outputOf(python, {"-c", script}).split('\n', Qt::SkipEmptyParts);
    // The years 2000 to 2060 are 61, so more than 671 lines are required. Without this, a script
    // that printed nothing would leave the loop empty and the test green.
    ASSERT_GT(answers.size(), 61 * 11);
    for (const QString &answer : answers) {
        // Drops the leading "federal" or "other" and keeps the date and the name, which may itself
        // contain spaces.
        const QString expected = answer.section(' ', 1);
        EXPECT_TRUE((answer.startsWith("federal") ? printed.values() : stored).contains(expected)) << answer;
    }
}

TEST(StockDates, ComputedDaysMatchTheAlmanac)
{
    TestInstallation installation;
    QStringList stored;
    for (const Holiday &holiday : installation->holidays().all())
        stored.append(line(holiday.date, holiday.name));
    for (const DateSetEntry &entry : installation->dateSets().all())
        stored.append(line(entry.date, entry.text));

    // A count of exactly one also catches a day that is stored twice, for instance both as a
    // holiday and in a date set.
    for (const char *known :
         {"2024-10-03 Rosh Hashanah", "2024-03-31 Easter", "2022-05-08 Mother's Day",
          "2020-06-21 Father's Day", "2024-09-08 Grandparents Day", "2000-01-06 New Moon",
          "2024-04-08 New Moon", "2024-09-17 Full Moon" /* the 18th in Greenwich */,
          "2024-01-17 First Quarter", "2024-01-03 Last Quarter", "2024-03-19 First Day of Spring",
          "2025-06-20 First Day of Summer", "2023-09-23 First Day of Fall", "2023-12-21 First Day of Winter",
          "2006-04-02 Daylight Saving Time Begins", "2006-10-29 Daylight Saving Time Ends",
          "2007-03-11 Daylight Saving Time Begins", "2007-11-04 Daylight Saving Time Ends"})
        EXPECT_EQ(stored.count(known), 1) << known;
    // From 2007 daylight saving time begins in March instead of April, and Juneteenth is a federal
    // holiday only from 2021, so neither line may appear.
    EXPECT_FALSE(stored.contains("2007-04-01 Daylight Saving Time Begins"));
    EXPECT_FALSE(stored.contains("2020-06-19 Juneteenth"));
    EXPECT_EQ(stored.filter("Full Moon").filter("2023-").size(), 13);
}

TEST(StockDates, ARefreshRestoresTheEntriesAndKeepsTheTicks)
{
    TestInstallation installation;
    QList<DateSetEntry> entries = installation->dateSets().all();
    for (DateSetEntry &entry : entries) {
        ASSERT_FALSE(entry.checked);
        entry.checked = entry.set == "Seasons";
    }
    // Half of the entries are dropped, and the refresh must bring them back in their old order. A
    // "Seasons" entry among them has to return ticked, since whole entries are compared.
    installation->dateSets().replace(entries.first(entries.size() / 2));

    content::installDates(*installation);
    EXPECT_TRUE(installation->dateSets().all() == entries);
}

} // namespace
} // namespace tovalin::test
