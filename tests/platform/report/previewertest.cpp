/*
 * Drives the preview window through its buttons and dialogs, and calls printPages directly, to
 * check what is shown, exported and printed. The fixture's two sheets are a landscape one and one
 * on a small upright paper, so turning the page also changes its shape. What the window shows is
 * compared with renderPage, while exports and printouts go to a temporary folder and are read back
 * with Pdf. The ScriptedDesktop supplies the export paths and collects the messages.
 */
#include "platform/report/previewer.h"

#include "platform/core/files.h"
#include "platform/report/pageimage.h"
#include "platform/report/preview/pageview.h"
#include "platform/report/preview/printout.h"
#include "samplepages.h"
#include "support/driving/windows.h"
#include "support/folders.h"
#include "support/pdf.h"
#include "support/scripteddesktop.h"

#include <QComboBox>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>

namespace tovalin::test {
namespace {

// The boxes leave 6000 units on either side of the layout: 6000 + 100900 + 6000 = 112900. The
// photo ends at 70000 and the caption starts at 73000.
Sheet photoPage(int photo, const QString &caption, QSizeF paper = {})
{
    Sheet page = pageOf({picture(realPhotos()[photo], {6000, 6000, 100900, 64000}),
                         label(caption, {6000, 73000, 100900, 10000})});
    page.paper = paper;
    return page;
}

class PreviewerWindow : public testing::Test
{
protected:
    ScriptedDesktop desktop;
    QTemporaryDir folder;
    QList<Sheet> pages{photoPage(0, "Spring"), photoPage(1, "Summer", {50500, 70800})};
};

TEST_F(PreviewerWindow, TurnsPagesAndZooms)
{
    Previewer previewer(pages, "Our Year");
    showWindow(previewer);
    auto &view = control<PageView>(previewer, "page");
    const auto shows = [&](const Sheet &page) {
        return worstDifference(view.image(), renderPage(page, {800, 800})) < sameLook;
    };
    EXPECT_TRUE(shows(pages[0]));
    EXPECT_FALSE(view.verticalScrollBar()->isVisible());
    EXPECT_FALSE(control(previewer, "Previous").isEnabled());
    screenshot(previewer, "previewer");

    while (control(previewer, "Zoom In").isEnabled())
        click(previewer, "Zoom In");
    EXPECT_EQ(textOf(previewer, "zoom"), "400%");
    // The layout is 11.29 inches wide. At 96 dots to the inch, 400% makes 4 * 11.29 * 96, or about
    // 4335 pixels.
    EXPECT_NEAR(view.image().width(), 4 * 11.29 * view.logicalDpiX(), 1);
    // Zooming in must keep the middle of the page in view, not its top.
    EXPECT_NEAR(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum() / 2, 50);
    screenshot(previewer, "previewer-zoomed");
    click(previewer, "Zoom Out");
    EXPECT_EQ(textOf(previewer, "zoom"), "300%");

    click(previewer, "Whole Page");
    click(previewer, "Next");
    EXPECT_TRUE(shows(pages[1]));
    // This page is upright, so its height is what limits the fit.
    EXPECT_EQ(view.image().height(), view.room().height());
    EXPECT_EQ(textOf(previewer, "pageNumber"), "Page 2 of 2");
    EXPECT_FALSE(control(previewer, "Next").isEnabled());
    EXPECT_TRUE(fitsSmallScreen(previewer));
}

TEST_F(PreviewerWindow, ExportsAllPagesOrSaysWhyNot)
{
    Previewer previewer(pages, "Our Year");
    showWindow(previewer);
    const QString path = folder.filePath("export.pdf");
    const QString nowhere = folder.filePath("missing/export.pdf");
    // Answers for the two exports below, in this order.
    desktop.paths = {path, nowhere};

    click(previewer, "Export to PDF...");
    EXPECT_EQ(Pdf(path).text(2), "Summer");
    click(previewer, "Export to PDF...");
    // One message for two exports: the one that worked gave none.
    EXPECT_THAT(desktop.takeMessageTexts(), testing::ElementsAre(HasText(nowhere)));
}

TEST_F(PreviewerWindow, PrintsThroughThePrintDialog)
{
    Previewer previewer(pages, "Our Year");
    showWindow(previewer);
    const QString path = folder.filePath("printout.pdf");
    inModal([&] { click(previewer, "Print..."); }, "printDialog",
            [&](QWidget &dialog) {
                auto &printers = control<QComboBox>(dialog, "printers");
                printers.setCurrentIndex(printers.count() - 1); // "Print to File"
                type(dialog, "filename", path);
                click(dialog, "Print");
            });
    EXPECT_EQ(Pdf(path).pageCount(), 2);
}

TEST_F(PreviewerWindow, DoesNotOpenOnAPageThatCannotBePainted)
{
    const QString path = folder.filePath("photo.jpg");
    writeFile(path, "not a picture");
    // Comes third in the list, so checking just the page shown first would not be enough.
    pages << pageOf({picture(path, {0, 0, 10000, 10000})});
    EXPECT_THAT([&] { Previewer(pages, "Our Year"); }, FailsNaming(path));
    EXPECT_THROW(Previewer({}, "Our Year"), Error);
}

TEST_F(PreviewerWindow, PrintsTheChosenPagesTurnedToTheSheet)
{
    const QString path = folder.filePath("printout.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setFromTo(2, 3);
    // Pages 2 and 3 of these are a landscape and an upright one. Printing the first two, or all
    // three, would give other sizes below.
    printPages(printer, {pages[0], pages[0], pages[1]});

    const Pdf printout(path);
    EXPECT_THAT(printout.pageSizes(), testing::ElementsAre(QSizeF(792, 612), QSizeF(612, 792)));
    // This rectangle lies around the middle of the 792-point width and near the foot, where the
    // caption belongs once the sheet is turned.
    EXPECT_EQ(printout.text(1, {300, 480, 200, 100}), "Spring");
    EXPECT_EQ(printout.text(2), "Summer");

    printer.setOutputFileName(folder.filePath("missing/printout.pdf"));
    EXPECT_THAT([&] { printPages(printer, pages); }, FailsNaming("missing/printout.pdf"));
}

} // namespace
} // namespace tovalin::test
