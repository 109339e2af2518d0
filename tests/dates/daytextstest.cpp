/*
 * Tests the text side of the date editor: how a month is laid out in cells, when typed text is
 * stored, and which holidays are listed. A grid has 37 cells and starts on Sunday, so a day's cell
 * depends on the year, while its text is stored by month and day. The tests move between months
 * and years to show that a text follows its day and not its cell. Several compare the whole store
 * afterwards, so a stray write to another day fails them as well.
 */
#include "dateeditortest.h"

#include "support/fulldisk.h"

#include <QTabBar>
#include <QTest>

using namespace testing;

namespace tovalin::test {
namespace {

using DayTextEditing = DateEditorTest;

/// As in "2008: 7-37": the year, and the cells that hold days. Checks the numbers and boxes on the way.
QString shownDays(const QWidget &editor)
{
    QList<int> cells;
    // 37 cells are enough for the longest case, six blanks and 31 days.
    for (int cell = 1; cell <= 37; ++cell) {
        const QString number = textOf(editor, QString("dayNumber%1").arg(cell));
        const bool hasBox = control(editor, QString("dayText%1").arg(cell)).isVisible();
        if (hasBox)
            cells << cell;
        // Counting the visible boxes gives the day: if cell 7 is the first with a box, it must
        // show 1. Cells without a box must show no number.
        EXPECT_EQ(number, hasBox ? QString::number(cells.size()) : "") << "cell " << cell;
    }
    return QString("%1: %2-%3").arg(textOf(editor, "year")).arg(cells.first()).arg(cells.last());
}

// Clicks near the right edge of the tab bar, beyond the tabs, which ends typing in a field without
// choosing another month.
void clickBesideMonthTabs(const QWidget &editor)
{
    QWidget &tabs = control(editor, "months");
    clickAt(tabs, {tabs.width() - 2, tabs.height() / 2});
}

TEST_F(DayTextEditing, EachMonthIsLaidOutInItsOwnYearOrInATypedOne)
{
    // The 29th has no box in 2015, so its text must survive being out of sight.
    setText(2, 29, "Leap day");
    edit(3, [&](QWidget &editor) {
        EXPECT_EQ(control<QTabBar>(editor, "months").currentIndex(), 2);
        EXPECT_EQ(shownDays(editor), "2008: 7-37");
        openTab(editor, "Sep");
        EXPECT_EQ(shownDays(editor), "2007: 7-36");
        openTab(editor, "Feb");
        EXPECT_EQ(shownDays(editor), "2008: 6-34");

        type(editor, "February 3", "Stays with its day");
        type(editor, "year", "2015");
        clickBesideMonthTabs(editor);
        // February 2015 begins on a Sunday and has 28 days. The 3rd moves from cell 8 to cell 3,
        // and its text moves with it.
        EXPECT_EQ(shownDays(editor), "2015: 1-28");
        EXPECT_EQ(textOf(editor, "dayText3"), "Stays with its day");

        // 7 is not taken as a year: the month is shown in the calendar's own year again.
        type(editor, "year", "7");
        clickBesideMonthTabs(editor);
        openTab(editor, "Feb");
        EXPECT_EQ(shownDays(editor), "2008: 6-34");
        EXPECT_EQ(textOf(editor, "dayText34"), "Leap day");
    });
}

TEST_F(DayTextEditing, TypingIsStoredInItsOwnMonthHoweverItEnds)
{
    // Blanks at both ends, a no-break space and an empty line must all be stored as typed.
    const QString typed = " Zoë's\u00a0party\n\n6 pm ";
    // Shown but never edited, so its line break must not be turned into a plain newline.
    setText(3, 1, "Never\r\ntouched");
    edit(3, [&](QWidget &editor) {
        type(editor, "March 31", typed);
        press(control(editor, "March 31"), Qt::Key_Tab);
        EXPECT_EQ(storedTexts()["3/31"], typed);

        type(editor, "March 5", "Left by a tab");
        openTab(editor, "Apr");
        EXPECT_EQ(textOf(editor, "April 5"), "");
        type(editor, "April 1", "Left by Close");
        click(editor, "Close");
    });
    // The steps type and return without leaving the field or closing the editor themselves.
    edit(5, [](QWidget &editor) { type(editor, "May 2", "Left by the close box"); });
    edit(6, [](QWidget &editor) {
        type(editor, "June 3", "Left by Escape");
        press(control(editor, "June 3"), Qt::Key_Escape);
    });

    // Reopening makes the comparison rest on what reached the disk, not on what is held in memory.
    installation.reopen();
    EXPECT_EQ(storedTexts(), (Texts{{"3/1", "Never\r\ntouched"},
                                    {"3/5", "Left by a tab"},
                                    {"3/31", typed},
                                    {"4/1", "Left by Close"},
                                    {"5/2", "Left by the close box"},
                                    {"6/3", "Left by Escape"}}));
}

TEST_F(DayTextEditing, LookingChangesNothing)
{
    for (int month = 1; month <= 12; ++month)
        setText(month, 5, "Kept\r\nas it is");
    const Texts before = storedTexts();

    edit(3, [](QWidget &editor) {
        for (const char *tab : {"Edit Date Pictures", "Jan", "Edit Date Text", "Dec"})
            openTab(editor, tab);

        // December 2007 is on screen and begins in cell 7, so cell 10 is the 4th. The number can
        // take the focus and is highlighted, but typing does not change it.
        QWidget &number = control(editor, "dayNumber10");
        click(number);
        QTest::keyClicks(&number, "99");
        EXPECT_EQ(textOf(editor, "dayNumber10"), "4");
        EXPECT_TRUE(number.hasFocus());
        EXPECT_EQ(number.grab().toImage().pixelColor(number.rect().center()), QColor(Qt::cyan));
    });
    EXPECT_EQ(storedTexts(), before);
}

TEST_F(DayTextEditing, ATextThatCannotBeStoredStaysInView)
{
    edit(3, [&](QWidget &editor) {
        type(editor, "March 5", "Dentist");
        {
            // The disk counts as full only within this block. Changing the tab has to store the
            // text first, so the failure keeps March in view; the same step succeeds once the
            // block has ended.
            const FullDisk full(0);
            openTab(editor, "Apr");
        }
        EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(HasText("Cannot")));
        EXPECT_EQ(control<QTabBar>(editor, "months").currentIndex(), 2);
        EXPECT_EQ(textOf(editor, "March 5"), "Dentist");
        openTab(editor, "Apr");
    });
    EXPECT_EQ(storedTexts(), (Texts{{"3/5", "Dentist"}}));
}

TEST_F(DayTextEditing, HolidaysAreListedBeforeTheEntriesOfTickedSets)
{
    // The list must show holidays even when they are not to be printed.
    installation->settings().update([](Settings &settings) { settings.printHolidays = false; });
    // The editor shows January 2008, so the entries of January 2007 and February 2008 must be left
    // out. The others keep their stored order, which puts the 31st before the 3rd, and lose their
    // leading blank.
    installation->holidays().replace({{{2008, 1, 31}, "Last"},
                                      {{2007, 1, 9}, "A year early"},
                                      {{2008, 2, 1}, "A day late"},
                                      {{2008, 1, 3}, " Third"}});
    installation->dateSets().replace({{"Club", "Match", {2008, 1, 3}, 2008, true},
                                      {"Choir", "Not ticked", {2008, 1, 4}, 2008, false},
                                      {"School", "Play", {2008, 1, 3}, 2008, true}});
    edit(1, [](QWidget &editor) {
        const QString list = "01/31 Last\n01/03 Third\n01/03 Match\n01/03 Play";
        EXPECT_EQ(textOf(editor, "holidays"), list);
        openTab(editor, "Edit Date Pictures");
        EXPECT_EQ(textOf(editor, "holidays"), list);
        openTab(editor, "Mar");
        EXPECT_EQ(textOf(editor, "holidays"), "");
    });
}

TEST_F(DayTextEditing, TheCdCaseEditorHasSaveInPlaceOfPictures)
{
    setServiceSites();
    installation.addProject(ProductId::CdCase, "Desk");
    // Only the project is given, so month and year come from the current date, which is in January
    // 2027 for the tests.
    inModal([&] { editCdCaseDates(nullptr, *installation, {.project = "Desk"}); }, "editdates",
            [&](QWidget &editor) {
                EXPECT_EQ(shownDays(editor), "2027: 6-36") << "without a month or a year it shows today's";
                EXPECT_ANY_THROW(openTab(editor, "Edit Date Pictures"));
                type(editor, "January 9", "Skating");
                click(editor, "Save");
                // Checked while the editor is still open, which shows that Save stores at once and
                // does not wait for the closing.
                EXPECT_EQ(storedTexts("Desk"), (Texts{{"1/9", "Skating"}}));
                click(editor, "Update Holidays");
                EXPECT_TRUE(fitsSmallScreen(editor));
                screenshot(editor, "editdates");
            });
    EXPECT_THAT(desktop.addresses, ElementsAre(QUrl("https://calendar.test/updatedates.htm")));
}

} // namespace
} // namespace tovalin::test
