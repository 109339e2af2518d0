/*
 * Deletes projects from the main window and checks which rows, pictures and order files go with
 * them. Files belong to a project by their names alone, so the tests surround each project with
 * others whose names begin or end alike. They cover a refused deletion, files that two projects
 * could claim, and a file that cannot be removed.
 */
#include "shelltest.h"

#include "support/readonlyfolder.h"

using namespace testing;

namespace tovalin::test {
namespace {

const QString pictures = "ProjectImages";
const QString orders = "..\\pdf";

class Deletion : public ShellTest
{
protected:
    void deleteProject(const QString &name)
    {
        pick(window(), "projects", name);
        click(window(), "Delete");
    }
};

TEST_F(Deletion, RemovesTheProjectAndLeavesItsNamesakesWhole)
{
    for (const char *name : {"Family 2", "Family", "Family_copy"}) {
        installation.addProject(ProductId::Wall, name);
        installation->usedPictures(name).record("ProjectImages\\a.jpg", "/photos/a.jpg");
    }
    // "Family_copy_01Image01.jpg" starts with "Family_" but belongs to Family_copy.
    // "Family_notes.jpg" lacks the page number and picture kind of a project picture, so it stays
    // as well.
    const QStringList otherPictures = {"Family 2_01Image01.jpg", "Family_copy_01Image01.jpg",
                                       "Family_notes.jpg"};
    const QStringList otherOrders = {"7.Family 2.Pdf", "7.Family_copy.Pdf"};
    addFiles(pictures, otherPictures);
    // These are the forms that count as Family's own: a page number padded with a space or a zero,
    // any letter case, and page, original, imprint and day pictures.
    addFiles(pictures, {"Family_ 0Image01.jpg", "FAMILY_13Image09orig.JPG", "Family_02CoImage.jpg",
                        "Family_12DayImage37.jpg"});
    addFiles(orders, otherOrders + QStringList{"7.Family.Pdf", "8.Family.Pdf", ".Family.Pdf"});

    pick(window(), "projects", "Family");
    // The queued refusal serves the first question alone; the next press of Delete goes through.
    desktop.answers = {false};
    press(control(window(), "projects"), Qt::Key_Delete);
    EXPECT_THAT(desktop.notes, ElementsAre("No Delete"));
    EXPECT_THAT(listed(), SizeIs(3));

    press(control(window(), "projects"), Qt::Key_Delete);
    click(window(), "Delete"); // with nothing selected
    EXPECT_THAT(
        desktop.takeMessages(),
        AllOf(SizeIs(3), Each(testing::Field(&Message::buttons, Message::Buttons::YesNoWithNoPreselected))));

    const QStringList others = {"Family 2", "Family_copy"};
    EXPECT_EQ(listed(), others);
    EXPECT_THAT(filesIn(pictures), UnorderedElementsAreArray(otherPictures));
    EXPECT_THAT(filesIn(orders), UnorderedElementsAreArray(otherOrders));
    EXPECT_EQ(onDisk("simages", "wl_calname"), others);
    // Fourteen page rows remain for each of the others, in their former order, and none for
    // Family.
    EXPECT_EQ(onDisk("cwallimages", "wl_calname"), QStringList(14, others[0]) + QStringList(14, others[1]));
}

TEST_F(Deletion, KeepsAFileThatAnotherProjectClaimsToo)
{
    // "7.Ski.Trip.Pdf" ends in ".Trip.Pdf" and could pass for a file of Trip. "Party.card.Pdf"
    // fits both the card Party and the wall calendar named card.
    for (const char *name : {"Trip", "Ski.Trip", "card"})
        installation.addProject(ProductId::Wall, name);
    installation.addProject(ProductId::Card, "Party");
    addFiles(orders, {"7.Trip.Pdf", "7.Ski.Trip.Pdf", "7.card.Pdf", "Party.card.Pdf"});

    deleteProject("Trip");
    deleteProject("card");
    EXPECT_THAT(filesIn(orders), UnorderedElementsAre("7.Ski.Trip.Pdf", "Party.card.Pdf"));

    // Once the other claimant is gone, the last project that a file fits takes it along.
    deleteProject("Ski.Trip");
    deleteProject("Party");
    EXPECT_THAT(filesIn(orders), IsEmpty());
}

TEST_F(Deletion, NamesAFileThatCannotBeRemovedAndRemovesTheRest)
{
    installation.addProject(ProductId::Annual, "Year");
    addFiles(orders, {"annual.Year.Pdf"});
    addFiles(pictures, {"Year_Image01.jpg"});
    pick(window(), "projects", "Year");
    {
        // The folder is locked only within this block, so the checks below run with it writable
        // again.
        const ReadOnlyFolder locked(installation->resolve(orders));
        click(window(), "Delete");
    }
    // The first message is the question before the deletion; the second names the file that
    // stayed.
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(_, HasText("annual.Year.Pdf")));
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_THAT(filesIn(pictures), IsEmpty());
}

} // namespace
} // namespace tovalin::test
