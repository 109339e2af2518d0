/*
 * Runs the wizards that create cards and posters, as a user would, and checks the name they return
 * and the rows they leave. Each run opens inside a modal helper, whose callback fills in the
 * window while the wizard call is still waiting. One test follows the chosen style into the stored
 * card, the other checks that a refused name creates nothing.
 */
#include "cardposter/wizards.h"
#include "support/driving/windowtest.h"

#include <QRadioButton>

using namespace testing;

namespace tovalin::test {
namespace {

using SheetWizards = WindowTest;

TEST_F(SheetWizards, ACardStartsFromItsStyle)
{
    const auto create = [&](const QString &name, const QString &style) {
        inModal([&] { EXPECT_EQ(runCardWizard(nullptr, *installation), name); }, "newcard",
                [&](QWidget &wizard) {
                    EXPECT_THAT(wizard.findChildren<QRadioButton *>(), SizeIs(30));
                    EXPECT_TRUE(fitsSmallScreen(wizard));
                    type(wizard, "name", name);
                    // With no style given, the wizard's own preselected choice applies, which is
                    // how the first case gets Stripe Black.
                    if (!style.isEmpty())
                        click(wizard, style);
                    click(wizard, "OK");
                });
        // The new card is taken to be the last row on disk, so this must be read before another
        // card is added.
        const QVariantMap card = installation.rowsOnDisk("ccard").last();
        return QStringList{card["it_theme"].toString(), card["headertext"].toString(),
                           card["messagetex"].toString()};
    };

    EXPECT_THAT(create("Plain", {}), ElementsAre("Stripe Black", "Type Title Here", "Type Message Here"));
    EXPECT_THAT(create("Stag", "Bachelor Party"), ElementsAre("Golf", "Bachelor Party", "Type Message Here"));
    // This style brings its own message, which is checked by its length of 246 characters alone;
    // the styles above keep the standard text.
    EXPECT_THAT(create("Grill", "Barbecue Cookout"), ElementsAre("Grass", "Barbecue Party", SizeIs(246)));
}

TEST_F(SheetWizards, ATakenNameIsRefusedAndCleared)
{
    installation.addProject(ProductId::Annual, "Family");
    for (const auto &[run, window] :
         {std::pair{&runCardWizard, "newcard"}, {&runPosterWizard, "newposter"}}) {
        inModal([&] { EXPECT_EQ(run(nullptr, *installation), ""); }, window,
                [&](QWidget &wizard) {
                    // The name differs from the stored one in case and by a trailing space, and
                    // belongs to another product, yet must still count as taken.
                    type(wizard, "name", "FAMILY ");
                    click(wizard, "OK");
                    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(HasText("already exists")));
                    EXPECT_EQ(textOf(wizard, "name"), "");
                });
    }
    // Only the project added at the start remains, so neither wizard left a half-made one behind.
    EXPECT_THAT(listProjects(*installation), SizeIs(1));
}

} // namespace
} // namespace tovalin::test
