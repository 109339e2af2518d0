/*
 * Checks how the texts of May 2027 are gathered into the cells of a month and the lines of a CD
 * case calendar, and which days count as events. The fixture stores three projects, holidays and
 * date set entries, among them some that must not show: unticked, of another month or year, or
 * beginning with white space. month() then loads them through an Almanac, with or without printed
 * holidays.
 */
#include "engine/daycells.h"

#include "engine/almanac.h"
#include "support/installation/testinstallation.h"
#include "support/matchers.h"

#include <map>

namespace tovalin::test {

namespace {

using Filled = std::map<int, QString>;

/// The cells that hold anything, by their number.
Filled filled(const CellTexts &cells)
{
    Filled result;
    // Keys count from 1 and the array from 0. Day 31 of May 2027 therefore stands under 31 + 6 =
    // 37.
    for (int cell = 1; cell <= DayGrid::cellCount; ++cell) {
        if (!cells[cell - 1].isEmpty())
            result[cell] = cells[cell - 1];
    }
    return result;
}

/// May 2027 begins on a Saturday, so day 1 is in cell 7.
class May2027 : public testing::Test
{
protected:
    May2027()
    {
        addProject("Zoo", true, {{3, "Vet\nat nine"}, {7, "Party"}, {12, " begins blank"}, {31, "Last"}});
        addProject("Fam", true, {{3, "Picnic"}, {13, "\nbegins with a break"}});
        addProject("Family", false, {{3, "Unticked"}, {20, "Unticked"}});
        installation->holidays().replace({{{2027, 4, 30}, "Too early"},
                                          {{2027, 5, 7}, "Overruled"},
                                          {{2027, 5, 7}, "Feast"},
                                          {{2027, 5, 9}, "Mothers"},
                                          {{2027, 6, 1}, "Too late"},
                                          {{2028, 5, 10}, "Next year"}});
        // Two ticked entries fall on 7 May, as do two holidays. The cells are expected to keep the
        // later of each.
        installation->dateSets().replace({{"Moon", "Overruled", {2027, 5, 7}, 2027, true},
                                          {"Club", "Match", {2027, 5, 7}, 2027, true},
                                          {"Moon", "Full", {2027, 5, 8}, 2027, true},
                                          {"Moon", "Next year", {2028, 5, 14}, 2028, true},
                                          {"Tides", "Unticked", {2027, 5, 15}, 2027, false}});
    }

    void addProject(const QString &name, bool ticked, const Filled &texts)
    {
        installation.addProject(ProductId::Wall, name);
        installation->dayTexts().updateAll(name, [&](DayTexts &row) { row.checked = ticked; });
        installation->dayTexts().update(name, 5, [&](DayTexts &row) {
            for (const auto &[day, text] : texts)
                row.days[day - 1] = text;
        });
    }

    MonthNotes month(bool printHolidays)
    {
        installation->settings().update([&](Settings &settings) { settings.printHolidays = printHolidays; });
        return Almanac(*installation).loadHolidays({2027, 5});
    }

    TestInstallation installation;
};

} // namespace

TEST_F(May2027, CellsGatherTickedTextsThenEntryAndHoliday)
{
    // Cell 13 is 7 May: the project's text ends in a carriage return, then entry and holiday
    // follow with a blank between them.
    EXPECT_EQ(filled(replaceThem(month(true))), (Filled{{9, "Vet\nat nine\rPicnic\r"},
                                                        {13, "Party\rMatch Feast"},
                                                        {14, "Full"},
                                                        {15, "Mothers"},
                                                        {37, "Last\r"}}));
    EXPECT_EQ(filled(replaceThem(month(false))),
              (Filled{{9, "Vet\nat nine\rPicnic\r"}, {13, "Party\rMatch"}, {14, "Full"}, {37, "Last\r"}}));
    // The list is filled even when holidays are kept out of the cells, and it names both of 7 May.
    EXPECT_EQ(month(false).holidayList, " 05/07 Overruled\r05/07 Feast\r05/09 Mothers\r");
}

TEST_F(May2027, CdCaseListsOnlyTheDaysWithSomethingToSay)
{
    // Lines close up from cell 1. A holiday alone, as on 9 May, earns no line. Without printed
    // holidays the entries go too, and 8 May with them.
    EXPECT_EQ(
        filled(replaceThemCd(month(true))),
        (Filled{{1, "3 Vet\nat nine Picnic "}, {2, "07 Party Match"}, {3, "08  Full"}, {4, "31 Last "}}));
    EXPECT_EQ(filled(replaceThemCd(month(false))),
              (Filled{{1, "3 Vet\nat nine Picnic"}, {2, "07 Party"}, {3, "31 Last"}}));
}

TEST_F(May2027, EventsAreTheProjectsOwnTextsAndTheYearsTickedEntries)
{
    const Almanac almanac(*installation);
    EventMarks expected;

    // Index 4 is May, and the marks are cells: the project's text of 3 May gives 9, the ticked
    // entries of 7 and 8 May give 13 and 14.
    expected[4] = {9, 13, 14};
    EXPECT_EQ(almanac.highlightEventDates("Fam", 2027), expected);
    // Cell 26 is 20 May, from the project's own text, which counts though the project is unticked.
    expected[4] = {9, 13, 14, 26};
    EXPECT_EQ(almanac.highlightEventDates("Family", 2027), expected);
}

} // namespace tovalin::test
