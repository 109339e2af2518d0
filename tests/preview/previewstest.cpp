/*
 * Drives the preview windows with clicks and keys and checks the Sheet that reaches the previewer.
 * open runs a test's steps while openPreview has its window up, and shownBy catches what one
 * action sends to the previewer. Projects are prepared in the test installation, either beforehand
 * or from within the steps, which shows what a window reads when it opens and what it reads at the
 * press of a button.
 */
#include "preview/previews.h"

#include "platform/core/files.h"
#include "support/driving/previews.h"
#include "support/driving/windowtest.h"

#include <QPushButton>

namespace tovalin::test {

namespace {

class Previews : public WindowTest
{
protected:
    // Adds the project only if it lacks the page, so a test can prepare "Trip" itself and then
    // open it with its changes in place.
    void open(ProductId product, int page, const QString &window, const std::function<void(QWidget &)> &steps)
    {
        if (!installation->pages(Product::of(product)).find("Trip", page))
            installation.addProject(product, "Trip");
        inModal([&] { openPreview(nullptr, *installation, product, "Trip", page); }, window, steps);
    }

    /// The one page that the action shows in the previewer.
    static Sheet shownBy(const std::function<void()> &action)
    {
        const QList<Sheet> sheets = previewedBy(action);
        EXPECT_EQ(sheets.size(), 1);
        // value gives an empty Sheet for an empty list, so a missing preview is reported by the
        // check above instead of ending the run.
        return sheets.value(0);
    }

    static Sheet shownByButton(QWidget &window, const QString &button)
    {
        return shownBy([&] { click(window, button); });
    }

    void setBackCover(BackCover kind)
    {
        installation->pages(Product::of(ProductId::Wall)).update("Trip", 13, [&](Page &page) {
            page.setBackCover(kind);
        });
    }
};

} // namespace

TEST_F(Previews, CalendarWindowsOfferTheSidesOfTheirPage)
{
    // Each expected entry joins a button's text with the name of the layout that it shows, in the
    // order of the focus.
    const struct {
        ProductId product;
        int page;
        QString window;
        QStringList buttonsAndLayouts;
    } cases[] = {
        {ProductId::Wall, 0, "printwallcalendar", {"Preview Cover: wallcalendara1"}},
        {ProductId::Wall, 4, "printwallcalendar", {"Preview: wallcalendara1", "Preview: walldates1"}},
        {ProductId::CdCase, 0, "printcdcase", {"Preview Cover: cdcalendar"}},
        {ProductId::CdCase,
         4,
         "printcdcase",
         {"Preview Calendar: cdcalendar", "Preview Dates on Back: cdcalendar4"}},
        {ProductId::Annual, 0, "printannual", {"Preview Calendar: annual1"}},
    };
    for (const auto &item : cases) {
        open(item.product, item.page, item.window, [&](QWidget &window) {
            EXPECT_TRUE(fitsSmallScreen(window));
            screenshot(window, item.window + QString::number(item.page));

            // In the order of the Tab key, which ends at Close.
            QStringList found;
            // The limit of three ends the walk if Tab never reaches Close. No case expects more
            // than two buttons, so a third entry already fails the comparison.
            for (QWidget *button = window.focusWidget(); button->objectName() != "close" && found.size() < 3;
                 button = window.focusWidget()) {
                const QString name = button->objectName();
                found << textOf(window, name).trimmed() + ": " + shownByButton(window, name).layout.name;
                press(*button, Qt::Key_Tab);
            }
            EXPECT_EQ(found, item.buttonsAndLayouts);
            click(window, "Close");
            EXPECT_FALSE(window.isVisible());
        });
        // open would otherwise find the old "Trip" and keep it, and the next case would not start
        // from a new project.
        removeProjectRows(*installation, "Trip");
    }
}

TEST_F(Previews, TheBackCoverHasAWindowOfItsOwnThatClosesBoth)
{
    open(ProductId::Wall, 13, "printwallcalendar", [&](QWidget &wall) {
        screenshot(wall, "printwallcalendar13");
        // The second window opens from within the first one's click, so the modal calls are
        // nested. Once the inner one is over, the first window must be closed as well.
        inModal([&] { click(wall, "Preview Back Cover"); }, "printannual2",
                [&](QWidget &back) {
                    screenshot(back, "printannual2");
                    click(back, "Preview"); // a new project has none: no previewer, no message
                    EXPECT_THAT(desktop.takeMessageTexts(), testing::IsEmpty());

                    // The back cover changes while the window is already up, so the button has to
                    // look at the stored page when it is pressed.
                    setBackCover(BackCover::Annual);
                    const Sheet sheet = shownByButton(back, "Preview");
                    EXPECT_EQ(sheet.layout.name, "annualsmall");
                    // 10000 units make an inch, so this is 11 by 8.5 inches.
                    EXPECT_EQ(sheet.size(), QSizeF(110000, 85000));
                });
        EXPECT_FALSE(wall.isVisible());
    });
}

TEST_F(Previews, AWindowPreviewsWithTheTicksThatItOpenedOn)
{
    installation.addProject(ProductId::CdCase, "Trip");
    installation->dayTexts().update("Trip", 4, [](DayTexts &row) { row.days[0] = "Fools"; });
    open(ProductId::CdCase, 4, "printcdcase", [&](QWidget &window) {
        // The ticks change after the window has opened. The text of "Trip" must still be shown,
        // because the window goes by the ticks it began with.
        installation->checkLists().tickOnly("Another");
        const Sheet sheet = shownByButton(window, "previewDates");
        // days[0] is the first of the month, hence the 1 before the text.
        EXPECT_THAT(sheet.values.value("phonenumbers.sedit1").toString(), HasText("1 Fools"));
    });
}

TEST_F(Previews, APreviewThatCannotBeMadeSaysWhyAndTheWindowStays)
{
    // Page 4 takes its dates from this layout, so that preview has nothing to run.
    removeFile(installation->resolve("walldates1.layout"));
    open(ProductId::Wall, 4, "printwallcalendar", [&](QWidget &window) {
        click(window, "previewDatePage");
        EXPECT_THAT(desktop.takeMessageTexts(), testing::ElementsAre(HasText("walldates1.layout")));
        EXPECT_TRUE(window.isVisible());
    });
}

TEST_F(Previews, OtherPagesGoStraightToThePreviewer)
{
    installation.addProject(ProductId::Book, "Trip");
    installation->pages(Product::of(ProductId::Book)).update("Trip", 3, [](Page &page) {
        page.layout = "E4";
    });
    // No steps stand ready for a window here, so the call has to reach the previewer by itself.
    EXPECT_EQ(shownBy([&] { openPreview(nullptr, *installation, ProductId::Book, "Trip", 3); }).layout.name,
              "book32");

    // The shared back cover belongs to no project, so none is named or added for it.
    const Sheet directory =
        shownBy([&] { previewSharedBackCover(nullptr, *installation, BackCover::Directory); });
    EXPECT_EQ(directory.layout.name, "phonedirectory");
    EXPECT_EQ(directory.size(), QSizeF(112900, 87900));
}

} // namespace tovalin::test
