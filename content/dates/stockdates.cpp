/*
 * Works out the stock dates from the rules in dates.csv for each year from 2000 to 2060 and stores
 * them in the installation. A rule's anchor gives one or more days, which are moved on to a
 * weekday and then shifted. Rules without a set yield holidays, the others entries of date sets.
 * All rules are worked out before the transaction begins, so a bad one stops the run with nothing
 * replaced.
 */
#include "stockdates.h"

#include "anchors.h"
#include "common/data/installation.h"
#include "content/csv.h"
#include "content/sources.h"

#include <QSet>

namespace tovalin::content {
namespace {

constexpr int firstYear = 2000;
constexpr int lastYear = 2060;

int numberOr(const CsvRow &rule, const QString &column, int fallback)
{
    return rule.text(column).isEmpty() ? fallback : rule.number(column);
}

QDate onWeekday(const CsvRow &rule, QDate day)
{
    if (rule.text("weekday").isEmpty())
        return day;
    const qsizetype weekday = englishWeekdayNames().indexOf(rule.text("weekday"));
    if (weekday < 0)
        rule.refuse("weekday");
    // Moves on by 0 to 6 days, never back: index 4 from a Wednesday (3) gives (4 + 7 - 3) % 7 = 1.
    // Adding the week first keeps the sum from going negative.
    return day.addDays((weekday + daysPerWeek - day.dayOfWeek()) % daysPerWeek);
}

QList<QDate> daysOf(const CsvRow &rule, int year)
{
    if (year < numberOr(rule, "from", firstYear) || year > numberOr(rule, "until", lastYear))
        return {};
    QList<QDate> days = anchorDays(rule.text("anchor"), year);
    if (days.isEmpty())
        rule.refuse("anchor");
    // The shift counts from the weekday reached, so 1 after a Thursday always gives a Friday.
    for (QDate &day : days)
        day = onWeekday(rule, day).addDays(numberOr(rule, "shift", 0));
    return days;
}

} // namespace

void installDates(Installation &installation)
{
    // Gathered before the entries are replaced, and by name, so one ticked entry ticks its set in
    // every year.
    QSet<QString> ticked;
    for (const DateSetEntry &entry : installation.dateSets().all()) {
        if (entry.checked)
            ticked.insert(entry.set);
    }

    QList<Holiday> holidays;
    QList<DateSetEntry> entries;
    const QList<CsvRow> rules = readCsv(sourcePath("dates/dates.csv"));
    for (int year = firstYear; year <= lastYear; ++year) {
        for (const CsvRow &rule : rules) {
            const QString set = rule.text("set");
            for (const QDate day : daysOf(rule, year)) {
                if (set.isEmpty())
                    holidays.append({day, rule.text("name")});
                else
                    entries.append({set, rule.text("name"), day, year, ticked.contains(set)});
            }
        }
    }

    auto transaction = installation.begin();
    installation.holidays().replace(holidays);
    installation.dateSets().replace(entries);
    transaction.commit();
}

} // namespace tovalin::content
