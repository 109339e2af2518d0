/*
 * Drives a designer that shows two facing pages of a photo book at once, each on a canvas of its
 * own, while one of them is the current page. The tests type, click, drag and switch tabs as a
 * user would, then compare the current tab with the pages stored in the installation. What they
 * guard is the handover between the pages: a caption is stored before its page is left, and an
 * open picture edit keeps the designer where it is.
 */
#include "common/designer/window/designerwindow.h"

#include "common/data/placeholders.h"
#include "common/designer/canvas/pagecanvas.h"
#include "common/designer/canvas/stage.h"
#include "common/layouts/pagelayout.h"
#include "support/driving/designers.h"
#include "support/driving/windowtest.h"
#include "support/fulldisk.h"
#include "support/images.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>

using namespace testing;

namespace tovalin::test {
namespace {

/// The least designer there can be of two facing pages, 2 and 3. Its theme editor does as it is told.
class Spread : public DesignerWindow
{
public:
    // The profile numbers the tabs from page 2, so the first tab stands for that page and the
    // second for page 3.
    Spread(Installation &installation, const QString &project)
        : DesignerWindow(installation, project,
                         {.product = ProductId::Book,
                          .pageTabs = {"2", "3"},
                          .firstTabPage = 2,
                          .tools = DesignerProfile::Tools::Below,
                          .layouts = {.groups = {{{}, bookLayouts().inChooserOrder()}}},
                          .pictures = {.browser = {.listings = BrowserProfile::Listings::UnusedOrAll,
                                                   .hasHelpLink = true}}},
                         nullptr)
    {
        auto *pages = new QWidget;
        auto *row = new QHBoxLayout(pages);
        row->setContentsMargins({});
        row->setSpacing(0);
        const CaptionProfile caption{
            .placeholder = placeholder::caption, .style = &Theme::bookText, .multiLine = true};
        // The loop runs over the addresses of the two members, so both canvases are built and
        // connected alike. The row layout makes pages their parent, which then owns them.
        for (PageCanvas **side : {&left, &right}) {
            *side = new PageCanvas(installation, {bookLayouts(), {caption}});
            row->addWidget(*side);
            connectCanvas(*side);
        }
        stage().add(pages);
        addCommand({"editFonts", "Edit Fonts"}, [this] { editFonts(); });
        // This has to come last, because showPage uses both canvases and the pointers hold nothing
        // before the loop has run.
        turnTo(2);
    }

    PageCanvas *left;
    PageCanvas *right;
    // The change that the next theme edit makes. A test sets it before it clicks; the default
    // changes nothing, like an editor that is closed without any input.
    Change<Theme> editing = [](Theme &) {};

private:
    // Draws both pages whichever is current, each with its own theme, so the facing page never
    // shows what belongs to the other.
    void showPage() override
    {
        left->showPage(session().page(2), session().themeOf(session().page(2)));
        right->showPage(session().page(3), session().themeOf(session().page(3)));
    }

    // Applies the prepared change straight to the stored theme instead of opening an editor.
    void editTheme(ThemeId theme, bool) override { installation().themes().update(theme, editing); }
};

class DesignerWindowTest : public WindowTest
{
protected:
    // The picture and the remembered folder are in place before the designer is built, since the
    // tests place wide.jpg without browsing to it.
    void SetUp() override
    {
        installation.addProject(ProductId::Book, "Trip");
        QDir(installation.root()).mkdir("photos");
        quarters({800, 600}).save(installation.root() + "/photos/wide.jpg");
        installation->setLastPictureFolder(installation.root() + "/photos");
        designer.emplace(*installation, "Trip");
        showWindow(*designer);
    }

    // Reads the page from the installation and not from the designer, so a test sees only what has
    // really been stored.
    Page page(int number) { return installation->pages(Product::of(ProductId::Book)).get("Trip", number); }

    std::optional<Spread> designer;
};

TEST_F(DesignerWindowTest, WorkOnTheFacingPageTurnsToItFirst)
{
    type(*designer->left, "caption1", "Left\nside");
    // Typing on the right page leaves the left one, and that is what stores the left caption. No
    // tab is clicked in between.
    type(*designer->right, "caption1", "Right");
    EXPECT_EQ(currentPageTab(*designer), "3");
    EXPECT_EQ(page(2).texts[0], "Left\nside");

    placePicture(*designer, "wide.jpg", slotOf(*designer->left, 1));
    EXPECT_EQ(currentPageTab(*designer), "2");
    EXPECT_EQ(page(2).pictures[0], "ProjectImages\\Trip_2_Image01.jpg");
    EXPECT_EQ(page(3).texts[0], "Right");

    // The point lies in the corner of the canvas, and clicking there is enough to turn to page 3.
    // The layout must then go to that page alone, hence "A1" followed by "D7".
    clickAt(*designer->right, {2, 2});
    chooseLayout(*designer, "D7");
    EXPECT_EQ(page(2).layout + page(3).layout, "A1D7");

    openTab(*designer, "Themes");
    click(slotOf(*designer->left, 1));
    EXPECT_TRUE(fitsSmallScreen(*designer));
    screenshot(*designer, "designer-spread");
}

TEST_F(DesignerWindowTest, AnOpenEditKeepsItsPageAgainstEveryClickOnTheFacingOne)
{
    placePicture(*designer, "wide.jpg", slotOf(*designer->right, 1));
    openTab(*designer, "2");
    dragPicture(*designer, "wide.jpg", slotOf(*designer->left, 1));
    // Kept as stored before the clicks, to show afterwards that none of them changed the facing
    // page.
    const Page facing = page(3);

    QWidget &caption = control(*designer->right, "caption1");
    QWidget &slot = slotOf(*designer->right, 1);
    // The three ways onto the facing page: a caption, the bare canvas and a slot with a picture.
    // Each must be refused with the same message.
    const std::pair<QWidget *, QPoint> clicks[]{
        {&caption, {5, 5}}, {designer->right, {2, 2}}, {&slot, slot.rect().center()}};
    for (const auto &[target, point] : clicks) {
        SCOPED_TRACE(target->objectName());
        clickAt(*target, point);
        EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre("Save or cancel the picture first."));
        EXPECT_EQ(currentPageTab(*designer), "2");
        EXPECT_TRUE(isEditingPicture(*designer));
        EXPECT_FALSE(designer->right->isAncestorOf(QApplication::focusWidget()));
        // A caption that gets the focus loses its placeholder, as the end of this test shows. The
        // placeholder still being there means the refused click never got that far.
        EXPECT_EQ(textOf(*designer->right, "caption1"), placeholder::caption);
    }
    click(*designer, "cancelPicture");
    EXPECT_TRUE(page(3) == facing);

    clickAt(caption, {5, 5});
    EXPECT_EQ(currentPageTab(*designer), "3");
    EXPECT_TRUE(caption.hasFocus());
    EXPECT_EQ(textOf(*designer->right, "caption1"), "");
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
}

TEST_F(DesignerWindowTest, APageWhoseCaptionCannotBeStoredIsNotLeft)
{
    type(*designer->left, "caption1", "An evening's typing");
    {
        // The disk counts as full until the end of this block. Both leaving the page and closing
        // the window have to store the caption first, so both fail here.
        const FullDisk full(0);
        openTab(*designer, "3");
        EXPECT_THAT(desktop.takeMessages(), Not(IsEmpty()));
        // Answers no to the question whether to close anyway, so close() returns false and the
        // typed text survives.
        desktop.answers = {false};
        EXPECT_FALSE(designer->close());
        EXPECT_THAT(desktop.takeMessageTexts(), Contains(HasText("Close anyway")));
    }
    EXPECT_EQ(currentPageTab(*designer), "2");

    // The same step succeeds once there is room again, and stores the text that the failed
    // attempts left in the caption.
    openTab(*designer, "3");
    EXPECT_EQ(page(2).texts[0], "An evening's typing");
}

TEST_F(DesignerWindowTest, NewAndEditedThemesNeverChangeTheNameInThePage)
{
    chooseTheme(*designer, "Navy");
    designer->editing = [](Theme &theme) { theme.name = "Mine"; };
    click(*designer, "Add");
    // The new theme is highlighted in the list, yet the page keeps the theme chosen for it.
    EXPECT_EQ(highlighted(*designer, "themeList"), "Mine");

    designer->editing = [](Theme &) {};
    click(*designer, "Add"); // abandoned, and so nameless
    pick(*designer, "themeList", "");
    EXPECT_EQ(page(2).theme, "Navy");

    // From here an edit renames the theme, so whether "Navy" can still be found tells which theme
    // the edit reached.
    designer->editing = [](Theme &theme) { theme.name = "Marine"; };
    pick(*designer, "themeCategory", "Baby");
    click(*designer, "Edit Theme");
    EXPECT_TRUE(installation->themes().find("Navy")) << "none is highlighted";
    // Edit Fonts needs no highlighted row and reaches the theme of the page. Navy is renamed to
    // Marine, but the page goes on naming Navy.
    click(*designer, "Edit Fonts");
    EXPECT_FALSE(installation->themes().find("Navy"));
    EXPECT_EQ(page(2).theme, "Navy");
}

} // namespace
} // namespace tovalin::test
