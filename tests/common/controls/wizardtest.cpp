/*
 * Tests the parts that project wizards share: the check of a new name and the styles that fill in
 * a new project. The name check compares against the projects of all products and also against the
 * picture files they could own, and it reports a refusal by both a verdict and a message. The
 * style test runs a whole wizard, first with a refused name and then with a good one, and reads
 * the stored page under the name that the wizard returned.
 */
#include "common/controls/wizard/projectname.h"
#include "common/controls/wizard/stylechoices.h"
#include "support/driving/windowtest.h"

using namespace testing;

namespace tovalin::test {
namespace {

using Wizard = WindowTest;

TEST_F(Wizard, TheNameCheckKeepsProjectsAndTheirFilesApart)
{
    // The stored name ends in a space, so the case below with two trailing spaces and other
    // capitals shows that neither makes a name different.
    installation.addProject(ProductId::Poster, "Family ");
    installation.addProject(ProductId::Book, "Trip");
    installation.addProject(ProductId::Card, "Été_20");
    installation.addProject(ProductId::Wall, "Gone");
    // With its rows removed, the name must be free again.
    removeProjectRows(*installation, "Gone");

    using enum NameVerdict;
    // Sharing pictures depends on how file names are built. Page 20 of a book called été would use
    // été_20_Image02.jpg, which is also a picture of the card Été_20 when case is ignored. Wall
    // calendars put no underscore after the page number, so Trip_2 does not clash with the book
    // Trip there.
    const std::tuple<ProductId, QString, NameVerdict> cases[] = {
        {ProductId::Wall, "", Missing},
        {ProductId::Wall, " Late", Missing},
        {ProductId::Wall, "fAMILY  ", Taken},
        {ProductId::Wall, "ÉTÉ_20", Taken},
        {ProductId::Wall, "Family 2", Accepted},
        {ProductId::Wall, "Fam", Accepted},
        {ProductId::Wall, "Gone", Accepted},
        {ProductId::Wall, "..\\up", UnfitForFiles},
        {ProductId::Wall, "Tab\t", UnfitForFiles},
        {ProductId::Annual, "trip_2", SharesPictures},
        {ProductId::Book, "été", SharesPictures},
        {ProductId::Wall, "Trip_2", Accepted},
        {ProductId::Card, "Trip_2027", Accepted},
        // As the tables would store it, and as the box shows it: whole characters, and room for them.
        {ProductId::Wall, "Grandma Garden Calendar 2027 🎉", Accepted},
        {ProductId::Wall, "Grandma Garden Calendar 2027 " + QString(QChar(0xD83C)), Unstorable},
        {ProductId::Wall, QString(31, u'x'), Unstorable},
        {ProductId::Wall, QString(30, u'語'), Accepted},
        {ProductId::Wall, QString("🇩🇪").repeated(12), Unstorable},
    };
    // Length is not a plain count of characters: thirty of 語 pass, while twelve flags are refused
    // although they have only 24 code points. The lone half of a surrogate pair is refused at a
    // length of 30, where the complete emoji is accepted.
    for (const auto &[product, name, verdict] : cases) {
        EXPECT_EQ(checkProjectName(nullptr, *installation, Product::of(product), name), verdict) << name;
        // Taking the messages also empties the list, so each case sees only its own: none when
        // accepted, one when refused.
        EXPECT_THAT(desktop.takeMessages(), AllOf(SizeIs(verdict == Accepted ? 0 : 1),
                                                  Each(testing::Field(&Message::title, "Project Name"))));
    }
}

TEST_F(Wizard, AStyleWritesWhatItNamesAndLeavesTheOtherPlaceholders)
{
    installation.addProject(ProductId::Wall, "Taken");
    const Product &card = Product::of(ProductId::Card);
    // A style lists its label, theme, caption and, if it has one, its message. The last argument
    // names the style that is selected at the start.
    StyleChoices styles(
        "Styles",
        {{"Parties", {{"Pool Party", "Pool", "Splash"}, {"Golf", "Golf", "Fore", "Tee at two"}}},
         {"Other", {{"Custom", "Stripe Black"}}}},
        "Custom");
    QString name;
    inModal(
        [&] {
            name = runProjectWizard(nullptr, *installation, card, {"new", "New", "Name:", true}, &styles);
        },
        "new",
        [&](QWidget &wizard) {
            EXPECT_TRUE(control(wizard, "Custom").property("checked").toBool());
            click(wizard, "Pool Party");
            // The name is taken by a wall calendar, in other capitals, though the wizard makes a
            // card.
            type(wizard, "name", "taken");
            click(wizard, "OK");
            EXPECT_THAT(desktop.takeMessages(), SizeIs(1));
            EXPECT_EQ(textOf(wizard, "name"), "");
            // After a refusal the box is empty and has the focus, so the next name can be typed
            // straight away. The style chosen before must survive this, as the final check shows.
            EXPECT_TRUE(control(wizard, "name").hasFocus());

            type(wizard, "name", "Party");
            screenshot(wizard, "style-wizard");
            click(wizard, "OK");
        });

    // Pool Party has no message of its own, so the standard message stays beside its theme and
    // caption.
    const Page page = installation->pages(card).get(name);
    EXPECT_THAT((QStringList{page.project, page.theme, page.texts[Page::caption], page.texts[Page::message]}),
                ElementsAre("Party", "Pool", "Splash", "Type Message Here"));
}

} // namespace
} // namespace tovalin::test
