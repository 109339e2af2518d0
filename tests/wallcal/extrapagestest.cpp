/*
 * Drives the date page layout chooser and the back cover editors, then checks the outcome as text
 * in a PDF. The helpers open a window modally, run the test's steps in it, and read back either a
 * preview or a page of the order. Both readings go through textOn, which also expects exactly one
 * page, so a field lost on the way from box to paper makes a test fail.
 */
#include "walldesignertest.h"

#include "common/layouts/datepagelayout.h"
#include "platform/report/pdffile.h"
#include "printing/pages.h"
#include "support/driving/previews.h"
#include "support/pdf.h"

#include <QRadioButton>

using namespace testing;

namespace tovalin::test {
namespace {

class ExtraPages : public WallDesignerTest
{
protected:
    using Steps = std::function<void(QWidget &)>;

    // These are indexes into the list from orderPages and count from 0, so 2 is the third page and
    // 25 the twenty-sixth.
    static constexpr int firstDatePage = 2;
    static constexpr int backPage = 25;

    void inChooser(const Steps &steps)
    {
        openTab(designer(), "Layouts");
        inModal([&] { click(designer(), "editDatePageLayout"); }, "walldatetypes", steps);
    }

    void inBackCoverEditor(const QString &kind, const QString &window, const Steps &steps)
    {
        openTab(designer(), "Back");
        click(designer(), kind);
        inModal([&] { click(designer(), "editBackCover"); }, window, steps);
    }

    // Each call overwrites the same page.pdf, so only the returned text may be kept. Pdf counts
    // its pages from 1.
    QString textOn(const QList<Sheet> &sheets)
    {
        const QString file = installation.root() + "/page.pdf";
        writePdf(file, sheets);
        const Pdf pdf(file);
        EXPECT_EQ(pdf.pageCount(), 1);
        return pdf.text(1);
    }

    QString previewedText(QWidget &window, const QString &button)
    {
        return textOn(previewedBy([&] { click(window, button); }));
    }

    // Builds the order anew on each call, so it reflects what the installation holds at that
    // moment.
    QString orderedText(int index)
    {
        return textOn(
            {runLayout(*installation, orderPages(*installation, OrderKind::Wall, "Family").at(index))});
    }

    /// One digit for each page, from the front cover on.
    QString codes()
    {
        QString digits;
        for (const Page &page : pages().all("Family"))
            digits += QString::number(page.datePageLayout);
        return digits;
    }
};

TEST_F(ExtraPages, EveryDatePageLayoutIsChosenForAllMonthsPreviewedAndPrinted)
{
    // Stored once ahead of the loop, since the text belongs to the month's row and not to a
    // layout.
    installation->dayTexts().update("Family", september, [](DayTexts &row) { row.days.at(29) = "Recital"; });
    for (const DatePageLayout &layout : datePageLayouts()) {
        SCOPED_TRACE(layout.name);
        inChooser([&](QWidget &chooser) { click(chooser, QString("picture%1").arg(layout.number())); });
        // The front cover keeps its 1 while the other 13 pages, back cover included, take the
        // chosen code. Code 4 gives a 1 followed by thirteen 4s.
        EXPECT_EQ(codes(), "1" + QString::number(layout.code).repeated(13));
        EXPECT_EQ(control(designer(), "datePageLayout").toolTip(), layout.name);

        inModal([&] { click(designer(), "preview"); }, "printwallcalendar",
                [&](QWidget &window) {
                    EXPECT_THAT(previewedText(window, "previewDatePage"), HasText("Recital"));
                });
        EXPECT_THAT(orderedText(firstDatePage), HasText("Recital"));
    }
}

TEST_F(ExtraPages, TheFamilyPlannerAloneAsksForNames)
{
    inChooser([](QWidget &chooser) {
        EXPECT_FALSE(control(chooser, "name1").isVisible());
        click(control<QRadioButton>(chooser, "Family Planner"));
        type(chooser, "name1", "Zoë");
        type(chooser, "name4", "Grandpa");
        EXPECT_TRUE(fitsSmallScreen(chooser));
        screenshot(chooser, "walldatetypes");
    });
    EXPECT_THAT(orderedText(firstDatePage), AllOf(HasText("Zoë"), HasText("Grandpa")));

    // Reopening from the cover shows that the choice and the names do not depend on the page in
    // view.
    openTab(designer(), "Cov");
    inChooser([](QWidget &chooser) {
        EXPECT_TRUE(control<QRadioButton>(chooser, "Family Planner").isChecked());
        EXPECT_EQ(textOf(chooser, "name4"), "Grandpa");
        click(control<QRadioButton>(chooser, "Fun"));
        EXPECT_FALSE(control(chooser, "name1").isVisible());
    });
}

TEST_F(ExtraPages, TheOrderWindowOffersTheLayoutsWithOrWithoutItsDesigner)
{
    QWidget mainWindow;
    showWindow(mainWindow);
    // Changing the parent without passing the flags would embed the designer in mainWindow as a
    // plain child. setParent also hides the widget, hence the second showWindow.
    designer().setParent(&mainWindow, designer().windowFlags());
    showWindow(designer());
    click(designer(), "order");
    click(*shownWindow("approval"), "I Agree");
    // Looks up the order window on each call, so the same steps work before and after the designer
    // is closed.
    const auto choose = [](const QString &name) {
        inModal([] { click(*shownWindow("upload2"), "View Layouts"); }, "walldatetypes",
                [&](QWidget &chooser) { click(control<QRadioButton>(chooser, name)); });
    };

    choose("Standard 6");
    EXPECT_EQ(control(designer(), "datePageLayout").toolTip(), "Standard 6");
    closeDesigner();
    choose("Fun");
    // Fun has code 0. With the designer closed there is no tooltip to read, so the stored pages
    // are checked.
    EXPECT_EQ(codes(), "10000000000000");
}

TEST_F(ExtraPages, EveryBoxOfABackCoverIsPreviewedStoredAndPrinted)
{
    const struct {
        QString kind;
        QString window;
        QStringList tabs;
        int boxCount;
    } covers[] = {
        {"Phone Number Directory",
         "phonenumbers",
         {"Mom / Dad / Friends / Relatives", "Directory", "Restaurants / Notes", "Addresses"},
         45},
        {"Page of Text", "backcovertext", {""}, 2},
        {"3 Columns of Text", "backcover3column", {""}, 3},
    };
    for (const auto &cover : covers) {
        SCOPED_TRACE(cover.kind);
        QStringList typed;
        inBackCoverEditor(cover.kind, cover.window, [&](QWidget &editor) {
            for (const QString &tab : cover.tabs) {
                // An empty name stands for an editor without tabs, whose boxes are scanned in a
                // single round.
                if (!tab.isEmpty())
                    openTab(editor, tab);
                for (const QWidget *box : editor.findChildren<QWidget *>()) {
                    // Boxes on tabs that are not in front are invisible and wait for their own
                    // round. inherits accepts subclasses too.
                    if (box->isVisible() && (box->inherits("QLineEdit") || box->inherits("QPlainTextEdit"))) {
                        // The typed value is the box's own name plus an accent, as dad1 becomes
                        // dad1é. It must contain no blank, because the page text is split at
                        // blanks before the comparison.
                        typed << box->objectName() + "é";
                        type(editor, box->objectName(), typed.last());
                    }
                }
                EXPECT_TRUE(fitsSmallScreen(editor));
                screenshot(editor, cover.window + QString::number(cover.tabs.indexOf(tab)));
            }
            EXPECT_THAT(previewedText(editor, "Preview / Print").split(' '), IsSupersetOf(typed));
        });
        // Without this count the superset checks would pass for nothing if the scan found no
        // boxes.
        EXPECT_EQ(typed.size(), cover.boxCount);
        EXPECT_THAT(orderedText(backPage).split(' '), IsSupersetOf(typed));
    }

    // The heading typed in the loop must still be there although another kind has been edited
    // since.
    inBackCoverEditor("Page of Text", "backcovertext", [](QWidget &editor) {
        EXPECT_EQ(textOf(editor, "heading"), "headingé");
        type(editor, "text", "Left by\nthe close box");
    });
    const QVariantMap days = installation.rowsOnDisk("days").first();
    // No button is clicked after typing, so leaving the editor must be enough to store the text.
    // The directory's entries lie in the same row and survive the later kinds.
    EXPECT_EQ(days["column0"], "Left by\nthe close box");
    EXPECT_EQ(days["dadwork"], "dad1é");
    EXPECT_EQ(days["babysitte2"], "service9é");
}

} // namespace
} // namespace tovalin::test
