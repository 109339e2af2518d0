/*
 * Works the main window as a user would: its project list, maintenance, settings, links and menus.
 * Designers are replaced by entries in opened, so a test compares that list to learn what the
 * window tried to open. The window is created at the first call of window() or listed(), and
 * projects added earlier are there from the start, while later ones appear when the user comes
 * back to it. Dialogs are driven by steps that run while they are open, and effects are then read
 * from the tables on disk.
 */
#include "shelltest.h"

#include "common/controls/openwindows.h"
#include "support/fulldisk.h"

#include <QApplication>
#include <QLineEdit>

using namespace testing;

namespace tovalin::test {
namespace {

using MainWindowTest = ShellTest;

TEST_F(MainWindowTest, ListsProjectsByCharacterCodeAndOpensEachInItsOwnDesigner)
{
    // The order here is deliberately not that of the list. Each project is picked by name, so
    // opened must follow this order.
    const QList<Opened> projects = {{ProductId::Book, "apple"},    {ProductId::Wall, "Family 2"},
                                    {ProductId::CdCase, "Family"}, {ProductId::Card, "Zoo"},
                                    {ProductId::Annual, "Trips"},  {ProductId::Poster, "Band"}};
    for (const auto &[product, name] : projects)
        installation.addProject(product, name);

    // Capitals have lower codes than small letters, so "apple" comes after "Zoo". "Family"
    // precedes "Family 2" because it is the shorter of two equal beginnings.
    EXPECT_THAT(listed(), ElementsAre("Band", "Family", "Family 2", "Trips", "Zoo", "apple"));
    // Nothing is selected yet. Had this click opened a project, the comparison with projects would
    // find one entry too many.
    click(window(), "Open");
    for (const auto &[product, name] : projects) {
        pick(window(), "projects", name);
        click(window(), "Open");
    }
    // Taking the entries out empties the list, so that the double click below is judged by itself.
    EXPECT_EQ(std::exchange(opened, {}), projects);

    doubleClickItem(window(), "projects", "Family");
    EXPECT_THAT(opened, ElementsAre(Opened(ProductId::CdCase, "Family")));
}

TEST_F(MainWindowTest, RereadsTheListWhenTheUserReturns)
{
    // This call also creates the window, so the row appended below can reach the list only by a
    // second reading.
    EXPECT_THAT(listed(), IsEmpty());
    QWidget elsewhere;
    showWindow(elsewhere);
    installation->savedProjects().append({"Odd", "Mug"});

    showWindow(window());
    pick(window(), "projects", "Odd");
    click(window(), "Open");
    EXPECT_THAT(opened, IsEmpty()) << "a project of no known kind has no designer";
}

TEST_F(MainWindowTest, AProjectWithAnOpenWindowIsNeitherOpenedTwiceNorDeletedNorPurged)
{
    installation.addProject(ProductId::Card, "Party");
    installation.addProject(ProductId::Card, "Party 2");
    QWidget designer;
    // Registration ties the window to the project name. Both the refusals and the activation of
    // the existing window rest on it.
    registerWindow(designer, ProjectWindow::Designer, "Party");
    showWindow(window());
    showWindow(designer);

    pick(window(), "projects", "Party");
    click(window(), "Open");
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_EQ(QApplication::activeWindow(), &designer);

    click(window(), "Delete");
    // Maintenance touches the tables of all projects, so one open project window is enough to
    // refuse it.
    click(window(), "Maintenance");
    EXPECT_THAT(desktop.takeMessageTexts(),
                ElementsAre(HasText("Party is still open"), HasText("Please close")));

    // Only the exact name counts as open: "Party 2" can go while "Party" has a window.
    pick(window(), "projects", "Party 2");
    click(window(), "Delete");
    EXPECT_THAT(listed(), ElementsAre("Party"));

    // Closing is enough to lift the block; the designer object itself lives on until the test
    // ends.
    designer.close();
    clickOpening("Maintenance", "megapack");
}

TEST_F(MainWindowTest, MaintenancePurgesDeletedRowsAndOpensANewMainWindow)
{
    installation.addProject(ProductId::Poster, "Gone");
    installation.addProject(ProductId::Poster, "Kept");
    // Removed rows are only marked as deleted and their bytes stay in the file, which is why the
    // raw content is searched instead of the rows.
    removeProjectRows(*installation, "Gone");
    const auto isInFile = [&] { return readFile(installation->resolve("pposter.dbf")).contains("Gone"); };

    // Leaving the dialog without a cleanup must not purge anything.
    clickOpening("Maintenance", "megapack", [](QWidget &dialog) { click(dialog, "CLOSE"); });
    EXPECT_TRUE(isInFile());

    // An outdated version is planted so that the 208 found afterwards must have been written
    // during the maintenance.
    installation->settings().update([](Settings &settings) { settings.version = "1"; });
    clickOpening("Maintenance", "megapack", [&](QWidget &dialog) {
        EXPECT_FALSE(control(window(), "picalendar2").isVisible());
        screenshot(dialog, "maintenance");
        click(dialog, "cleanup");
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_FALSE(isInFile());
    EXPECT_THAT(desktop.notes, ElementsAre("Cleaning up Cache - Please Wait"));
    EXPECT_THAT(onDisk("packrat", "misc"), ElementsAre("208"));
    // The list has to work again after the cleanup and still hold the project that was not
    // deleted.
    doubleClickItem(window(), "projects", "Kept");
    EXPECT_THAT(opened, SizeIs(1));
}

TEST_F(MainWindowTest, SettingsStoreEachNameInItsOwnField)
{
    clickOpening("settings", "settings", [&](QWidget &settings) {
        type(settings, "weekday3", "Miércoles");
        EXPECT_TRUE(fitsSmallScreen(settings));
        screenshot(settings, "settings");
        // Changing the tab takes the focus from the weekday box, and that is the moment its name
        // is stored, well before the dialog closes.
        openTab(settings, "Abbreviated");
        // Abbreviations are cut to three characters: "SÁBADO" is stored as "SÁB", with the
        // accented letter counted as one.
        type(settings, "shortWeekday6", "SÁBADO");
        EXPECT_THAT(onDisk("days", "wednesday"), ElementsAre("Miércoles")) << "stored on leaving the box";
        openTab(settings, "Previous/Next Months");
        type(settings, "weekdayLetter4", "J");
        click(settings, "CLOSE");
    });
    // The second opening, this time by the menu, shows that the names are read back from disk.
    inModal([&] { chooseMenu(window(), {"Settings"}); }, "settings",
            [](QWidget &settings) {
                EXPECT_EQ(textOf(settings, "weekday3"), "Miércoles");
                openTab(settings, "Monthly Names");
                EXPECT_TRUE(fitsSmallScreen(settings));
                // An empty name is a valid entry and must be stored as such, not replaced by the
                // former one.
                type(settings, "month1", "");
                type(settings, "month12", "Diciembre");
                settings.close();
            });

    const QVariantMap days = installation.rowsOnDisk("days").first();
    // The untouched fields "WED" and "T" show that the long, short and one-letter names do not
    // spill into each other.
    EXPECT_THAT((QStringList{days["wed"].toString(), days["sat"].toString(), days["t"].toString(),
                             days["th"].toString()}),
                ElementsAre("WED", "SÁB", "T", "J"));
    EXPECT_THAT(onDisk("months", "mo_name1") + onDisk("months", "mo_name12"), ElementsAre("", "Diciembre"));
}

TEST_F(MainWindowTest, ANameThatCannotBeStoredIsLostOnlyIfTheUserSaysSo)
{
    // Giving up comes first, while the table still holds "Monday". After the other round it holds
    // "Lunes", and a lost entry could no longer be told from a stored one.
    for (const bool giveUp : {true, false}) {
        clickOpening("settings", "settings", [&](QWidget &settings) {
            type(settings, "weekday1", "Lunes");
            desktop.answers = {giveUp};
            {
                const FullDisk full(0);
                // close() returns false when the window refuses to close, so its result must match
                // the answer given.
                EXPECT_EQ(settings.close(), giveUp);
            }
            EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(HasText("days.dbf")));
            // The disk has room again here, so the name that was kept in the box can now be
            // stored.
            if (!giveUp)
                click(settings, "CLOSE");
        });
        EXPECT_THAT(onDisk("days", "monday"), ElementsAre(giveUp ? "Monday" : "Lunes"));
    }
}

TEST_F(MainWindowTest, LinksLeadToThePagesOfTheRightSite)
{
    // Without known sites the button explains itself in a message instead of opening an address.
    click(window(), "Check Order Status");
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(HasText("print service")));

    setServiceSites();
    // Reads the first address and clears the list, so an address from an earlier click cannot
    // satisfy a later check. If nothing was opened the result is an empty string.
    const auto lastAddress = [&] { return std::exchange(desktop.addresses, {}).value(0).toString(); };
    struct Link {
        QString tab, button, address;
    };
    // Posters have no site of their own here: their pricing leads to the calendar site, while
    // books and cards go to theirs.
    for (const Link &link : {Link{"Photo Calendars", "pricingCdCase", "calendar.test/pricing.htm"},
                             {"Photo Calendars", "Update Proof Status", "calendar.test/proof"},
                             {"Photo Books", "Pricing", "book.test/pricing.htm"},
                             {"Photo Books", "Get Ideas and See Samples", "book.test/booksamples.htm"},
                             {"Photo Cards", "logo", "card.test/"},
                             {"Photo Posters", "Pricing", "calendar.test/orderposter.htm"}}) {
        openTab(window(), link.tab);
        click(window(), link.button);
        EXPECT_EQ(lastAddress(), "https://" + link.address);
    }
    chooseMenu(window(), {"Help", "Contact Support"});
    EXPECT_EQ(lastAddress(), "https://calendar.test/support.html");

    inModal(
        [&] {
            chooseMenu(window(), {"Help", "About Tovalin"});
        },
        "specabout",
        [&](QWidget &about) {
            screenshot(about, "about");
            EXPECT_EQ(textOf(about, "version"), "208");
            click(about, "Check for Updates");
            // Following the link must leave the dialog open; the address it led to is checked once
            // the dialog is gone.
            EXPECT_TRUE(about.isVisible());
        });
    EXPECT_EQ(lastAddress(), "https://calendar.test/downloadsoftware.htm");
}

TEST_F(MainWindowTest, TheEditMenuActsOnTheBoxInWhichTheUserWasTyping)
{
    // The card is destroyed before the main window and then leaves its parent's list of children,
    // so it is not deleted twice. The box belongs to the card.
    QWidget card(&window(), Qt::Window);
    auto &box = *new QLineEdit(&card);
    box.setObjectName("title");
    showWindow(card);
    type(card, "title", "Party");
    // Typing has left the cursor in the box; Home makes sure that no text is selected when Clear
    // is chosen.
    press(box, Qt::Key_Home);

    chooseMenu(window(), {"Edit", "Clear"});
    EXPECT_EQ(box.text(), "Party") << "nothing is selected";
    // Cut empties the box and puts "Party" on the clipboard, so pasting twice gives "PartyParty".
    // The commands come from the main window's menu but must reach the box in the other window.
    for (const char *command : {"Select All", "Cut", "Paste", "Paste"})
        chooseMenu(window(), {"Edit", command});
    EXPECT_EQ(box.text(), "PartyParty");
    // Clear removes the selected text and Undo brings it back, so the text ends as it began.
    for (const char *command : {"Select All", "Clear", "Undo"})
        chooseMenu(window(), {"Edit", command});
    EXPECT_EQ(box.text(), "PartyParty");
    press(box, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "");
}

TEST_F(MainWindowTest, EveryPageFitsASmallScreen)
{
    installation.addProject(ProductId::Wall, "Family 2028");
    // This name is exactly thirty characters long, the most a project name keeps, so the list is
    // measured at its widest.
    installation.addProject(ProductId::CdCase, "A name of thirty characters...");
    window().resize(1024, 768);
    for (const QString &tab : itemsOf(window(), "products")) {
        openTab(window(), tab);
        EXPECT_TRUE(fitsSmallScreen(window())) << tab;
        // Everything after the first word names the picture: "Photo Calendars" becomes
        // "main-calendars".
        screenshot(window(), "main-" + tab.trimmed().section(' ', 1).toLower());
    }
}

} // namespace
} // namespace tovalin::test
