/*
 * Clones a wall calendar through the dialog and compares pages, picture files and table rows with
 * those of the source. The fixture gives Family pictures of its own in the project folder and one
 * imprint picture elsewhere, because the two are treated differently. One test then deletes the
 * source to show that the clone depends on none of its files; the other goes through refusals and
 * a failing copy and expects no trace of them.
 */
#include "shelltest.h"

using namespace testing;

namespace tovalin::test {
namespace {

const QString pictures = "ProjectImages";

class Clone : public ShellTest
{
protected:
    Clone()
    {
        installation.addProject(ProductId::Wall, "Family", {9, 2030});
        pages().update("Family", 0, [](Page &page) {
            page.layout = "C3";
            page.texts[Page::caption] = "Our year";
            page.pictures[0] = "ProjectImages\\Family_ 0Image01.jpg";
            page.pictures[1].clear();
            page.imprint = {Imprint::Kind::Both, {"Go team"}, "ProjectImages\\Family_ 0CoImage.jpg"};
        });
        // This picture lies outside the project folder, so the clone must keep the path unchanged
        // although the file name looks like one of the project's own.
        pages().update("Family", 5, [](Page &page) { page.imprint.picture = "/logos/Family_05CoImage.jpg"; });
        addFiles(pictures, {"Family_ 0Image01.jpg", "Family_ 0CoImage.jpg"});
    }

    ProjectRows<Page> pages() { return installation->pages(Product::of(ProductId::Wall)); }

    void cloneFamily(const std::function<void(QWidget &)> &steps)
    {
        pick(window(), "projects", "Family");
        clickOpening("Clone", "sclonecalendar", steps);
    }
};

TEST_F(Clone, CopiesPagesAndPicturesSoThatItOutlivesItsSource)
{
    // Files of Family_x also begin with "Family_", so they must be neither copied for the clone
    // nor removed along with Family.
    installation.addProject(ProductId::Wall, "Family_x");
    // The second file already has the name that the clone's first picture will get, and must be
    // replaced. Each file holds its own name, so the content read back later tells which one is
    // there.
    addFiles(pictures, {"Family_x_01Image01.jpg", "My_Cal_2_ 0Image01.jpg"});
    QList<Page> expected = pages().all("Family");

    cloneFamily([](QWidget &dialog) {
        EXPECT_EQ(textOf(dialog, "source"), "Family");
        // Outer spaces are dropped and inner ones become underscores, so " My Cal 2 " is created
        // as "My_Cal_2".
        type(dialog, "name", " My Cal 2 ");
        screenshot(dialog, "clone");
        click(dialog, "OK");
    });
    EXPECT_THAT(opened, ElementsAre(Opened(ProductId::Wall, "My_Cal_2")));
    EXPECT_EQ(pages().all("Family"), expected);
    // With the source gone, whatever the clone still shares with it would be missing from the
    // checks below.
    pick(window(), "projects", "Family");
    click(window(), "Delete");

    for (Page &page : expected)
        page.project = "My_Cal_2";
    // Only paths into the project folder are renamed; the imprint on page 5 keeps its /logos path
    // in the expected pages.
    expected[0].pictures[0] = "ProjectImages\\My_Cal_2_ 0Image01.jpg";
    expected[0].imprint.picture = "ProjectImages\\My_Cal_2_ 0CoImage.jpg";
    EXPECT_EQ(pages().all("My_Cal_2"), expected);
    EXPECT_THAT(filesIn(pictures), UnorderedElementsAre("Family_x_01Image01.jpg", "My_Cal_2_ 0Image01.jpg",
                                                        "My_Cal_2_ 0CoImage.jpg"));
    EXPECT_EQ(readFile(installation->resolve(expected[0].pictures[0])), "Family_ 0Image01.jpg");
    EXPECT_THAT(onDisk("lastpick", "sformname"), ElementsAre("Wall Calendar", "Wall Calendar"));
    EXPECT_EQ(onDisk("cdayimages", "di_calname").count("My_Cal_2"), 14);
}

TEST_F(Clone, LeavesNothingBehindWhenRefusedOrWhenACopyFails)
{
    installation.addProject(ProductId::Book, "My_Cal");
    // A folder in the place of the target file makes the copy fail after the name itself has been
    // accepted.
    QDir(installation->resolve(pictures)).mkdir("Blocked_ 0Image01.jpg");

    cloneFamily([&](QWidget &dialog) {
        // "my cal" clashes with the book My_Cal, since names are compared across product kinds,
        // without regard to case and with spaces as underscores.
        for (const char *name : {"   ", "my cal", "../up", "Blocked"}) {
            type(dialog, "name", name);
            click(dialog, "OK");
        }
    });
    pick(window(), "projects", "My_Cal");
    click(window(), "Clone");

    EXPECT_THAT(desktop.takeMessageTexts(),
                ElementsAre(HasText("type a name"), HasText("already exists"), HasText("cannot contain"),
                            HasText("Blocked_ 0Image01.jpg"),
                            HasText("only available for the wall calendar")));
    EXPECT_THAT(onDisk("lastpick", "scalname"), ElementsAre("Family", "My_Cal"));
    // Just the two files from the fixture remain. The blocking folder is not counted, because
    // filesIn lists files only.
    EXPECT_THAT(filesIn(pictures), SizeIs(2));
    EXPECT_THAT(opened, IsEmpty());
}

} // namespace
} // namespace tovalin::test
