/*
 * Drives the wizards from the main window and compares the designer that opens, the project list
 * and the rows on disk. The tests set the desktop's date first, since the suggested start and the
 * warnings about the past depend on it. Answers and messages also pass through the desktop: a test
 * queues a refusal before the click that asks, and takes the messages afterwards.
 */
#include "shelltest.h"

using namespace testing;

namespace tovalin::test {
namespace {

using CalendarWizards = ShellTest;

TEST_F(CalendarWizards, CreateListAndOpenEachKindOfCalendar)
{
    // The suggested start is the month after today, so the last day of 2027 must give January
    // 2028, with the year carried over.
    desktop.date = {2027, 12, 31};
    clickOpening("createWall", "snewcalendar", [](QWidget &wizard) {
        EXPECT_EQ(textOf(wizard, "month") + textOf(wizard, "year"), "January2028");
        type(wizard, "name", "Família ");
        pick(wizard, "month", "September");
        EXPECT_TRUE(fitsSmallScreen(wizard));
        screenshot(wizard, "wall-wizard");
        click(wizard, "OK");
    });
    // This wizard runs while the date is still 31 December 2027. It has no month to choose, and
    // its year stays 2027 instead of moving on to 2028.
    clickOpening("pictureAnnual", "snewcalendarannual", [](QWidget &wizard) {
        EXPECT_FALSE(control(wizard, "month").isVisible());
        type(wizard, "name", "Year");
        press(control(wizard, "name"), Qt::Key_Return);
    });
    // The next month has no 31st day, so adding a month to this date must still land in April and
    // not slip into May.
    desktop.date = {2027, 3, 31};
    clickOpening("createCdCase", "snewcdcasecal", [](QWidget &wizard) {
        // Forty characters are typed, but the project is opened, listed and stored under the first
        // thirty.
        type(wizard, "name", QString(40, 'x'));
        click(wizard, "OK");
    });

    const QString longest(30, 'x');
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
    EXPECT_THAT(opened, ElementsAre(Opened(ProductId::Wall, "Família"), Opened(ProductId::Annual, "Year"),
                                    Opened(ProductId::CdCase, longest)));
    EXPECT_THAT(listed(), ElementsAre("Família", "Year", longest));

    EXPECT_THAT(onDisk("lastpick", "sformname"),
                ElementsAre("Wall Calendar", "Annual Calendar", "CD Case Calendar"));
    // Each page has its own row, and all of them must carry the start: 14 rows for the wall
    // calendar, 13 for the CD case.
    EXPECT_EQ(onDisk("cwallimages", "wl_stmonth"), QStringList(14, "September"));
    EXPECT_EQ(onDisk("cwallimages", "wl_styear"), QStringList(14, "2028"));
    EXPECT_EQ(onDisk("cwallimages", "wl_bcyear"), QStringList(14, "2028"));
    EXPECT_EQ(onDisk("ccdcaseimages", "it_stmonth"), QStringList(13, "April"));
    EXPECT_THAT(onDisk("cannualimages", "it_styear"), ElementsAre("2027"));
    // The annual calendar adds no rows to this table, so 14 and 13 rows make up the whole of it.
    EXPECT_EQ(onDisk("cdata", "calname"), QStringList(14, "Família") + QStringList(13, longest));
    EXPECT_THAT(onDisk("phonenumbers", "calname"), ElementsAre("Família", "Year", longest));
}

// The name stays empty throughout, so each OK ends in the "Project Name" message and the wizard
// remains open for the next start.
TEST_F(CalendarWizards, WarnOfAStartInThePastBeforeTheyCheckTheName)
{
    struct Case {
        QString month, year, warning;
    };
    desktop.date = {2027, 6, 15};
    clickOpening("createWall", "snewcalendar", [&](QWidget &wizard) {
        // January 2026 lies behind in both month and year, yet gives the year warning alone. June
        // 2027 is the current month and gives none.
        for (const Case &start : {Case{"December", "2026", "Check starting year"},
                                  {"January", "2026", "Check starting year"},
                                  {"May", "2027", "Check starting month"},
                                  {"June", "2027", {}},
                                  {"January", "2028", {}}}) {
            pick(wizard, "month", start.month);
            type(wizard, "year", start.year);
            click(wizard, "OK");
            QStringList titles;
            for (const Message &message : desktop.takeMessages())
                titles << message.title;
            // For May 2027 the joined titles read "Check starting monthProject Name", which proves
            // both the order of the messages and that no other came up.
            EXPECT_EQ(titles.join(""), start.warning + "Project Name") << start.month << start.year;
        }
    });
}

TEST_F(CalendarWizards, CreateNothingWhenTheUserBacksOut)
{
    installation.addProject(ProductId::Wall, "Family");
    pick(window(), "projects", "Family");
    clickOpening("createAnnual", "snewcalendarannual", [&](QWidget &wizard) {
        type(wizard, "name", "Old");
        type(wizard, "year", "1999");
        // Refusing to go on returns the user to the wizard with the typed name intact.
        desktop.answers = {false};
        click(wizard, "OK");
        EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(HasText("earlier than the current year")));
        EXPECT_TRUE(wizard.isVisible());
        EXPECT_EQ(textOf(wizard, "name"), "Old");
        click(wizard, "Cancel");
    });
    // Family was selected before the wizard opened. If that selection had survived, this click
    // would add an entry to opened.
    click(window(), "Open");

    EXPECT_THAT(opened, IsEmpty()) << "nothing is selected any more";
    EXPECT_THAT(onDisk("lastpick", "scalname"), ElementsAre("Family"));
}

} // namespace
} // namespace tovalin::test
