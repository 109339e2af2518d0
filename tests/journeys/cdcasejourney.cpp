/*
 * Designs a CD case calendar that runs from October 2027 to September 2028, reopens it after a
 * restart, orders it and checks the front and back of its printed pages. The table designs drives
 * all of it: designPages() fills the tabs from it, the test reads the captions back by it, and
 * expectPrinted() finds the printed page by a row's position. The day texts typed in
 * typeDayTexts() come back in the checks of December and February at the end.
 */
#include "journey.h"

#include "common/layouts/pagelayout.h"
#include "platform/core/files.h"
#include "support/pdf.h"

using namespace testing;

namespace tovalin::test {
namespace {

struct Design {
    // Index in the stored pages: 0 for the cover, then the month's number. It differs from the
    // position in designs, which is the print order: October is page 10 at position 1.
    int page;
    QString tab, layout, theme, caption;
    QString heading; ///< as it prints
};

// In the order in which they print.
const QList<Design> designs{
    {0, "Cov", "A5", "Navy", "Twelve small windows", "2027"},
    {10, "Oct", "A1", "Walnut", "Turning leaves", "October 2027"},
    {11, "Nov", "A2", "Soft Cream", "Two of a kind", "November 2027"},
    {12, "Dec", "A3", "Merlot", "Short days", "December 2027"},
    {1, "Jan", "A4", "Tuxedo", "A new leaf", "January 2028"},
    {2, "Feb", "A5", "Soft Cream", "One day more", "February 2028"},
    {3, "Mar", "A6", "Plum", "First green", "March 2028"},
    {4, "Apr", "A2", "Lagoon", "Rain and shine", "April 2028"},
    {5, "May", "A1", "Simply White", "In full bloom", "May 2028"},
    {6, "Jun", "A5", "Navy", "Long evenings", "June 2028"},
    {7, "Jul", "A3", "Stripe Black", "By the water", "July 2028"},
    {8, "Aug", "A6", "White Marble", "Holiday snaps", "August 2028"},
    {9, "Sep", "A4", "Brick", "Back to the hills", "September 2028"},
};

class CdCaseJourney : public Journey
{
protected:
    CdCaseJourney()
        : Journey({.name = "cdcase",
                   .product = ProductId::CdCase,
                   .tab = "Photo Calendars",
                   .createButton = "createCdCase",
                   .wizard = "snewcdcasecal",
                   .designer = "cdcase",
                   .uploadWindow = "uploadcdcase"})
    {
    }

    void designPages(QWidget &designer)
    {
        // Runs on through all thirteen tabs, so that each begins with the photos after those of
        // the one before.
        int nextPhoto = 0;
        for (const Design &design : designs) {
            openTab(designer, design.tab);
            chooseTheme(designer, design.theme);
            chooseLayout(designer, design.layout);
            nextPhoto = fillSlots(designer, designer, nextPhoto);
            type(designer, "caption", design.caption);
        }
    }

    void typeDayTexts(QWidget &designer)
    {
        openTab(designer, "Dec");
        openTab(designer, "Dates");
        inModal([&] { click(designer, "Add or Edit Dates"); }, "editdates",
                [&](QWidget &editor) {
                    // Typed out of order on purpose of the check: the back of December has to list
                    // the 4th before the 30th.
                    type(editor, "December 30", "Zoë's party");
                    type(editor, "December 4", "Dentist at 9:30");
                    photograph(editor);
                    openTab(editor, "Feb");
                    // The calendar's February is that of 2028, a leap year, so this day exists.
                    type(editor, "February 29", "Leap day lunch");
                    // Clicked once, after both months have been filled in.
                    click(editor, "Save");
                });
    }

    /// The cover and its blank back come first, then each month with its dates on the back.
    static int frontOf(qsizetype position) { return 1 + 2 * int(position); }

    // Takes the position in designs, not the month: for December, position 3, the front is printed
    // page 1 + 2 * 3 = 7.
    void expectPrinted(const Pdf &pdf, qsizetype position)
    {
        const Design &design = designs[position];
        SCOPED_TRACE(design.tab);
        EXPECT_THAT(pdf.text(frontOf(position)), AllOf(HasText(design.heading), HasText(design.caption)));

        // The stored page goes by the month's number, the printed one by the position; mixing them
        // up would compare the pictures of different months.
        const Page page = pages().at(design.page);
        const QList<QByteArray> printed = pdf.jpegs(frontOf(position));
        for (int slot = 0; slot < cdCaseLayouts().find(design.layout)->slots.size(); ++slot)
            EXPECT_TRUE(printed.contains(readFile(installation->resolve(page.pictures.at(slot)))))
                << slot + 1;
    }
};

TEST_F(CdCaseJourney, FromTheWizardToThePrintService)
{
    createProject(
        "Desk",
        [](QWidget &wizard) {
            pick(wizard, "month", "October");
            type(wizard, "year", "2027");
        },
        [&](QWidget &designer) {
            designPages(designer);
            typeDayTexts(designer);
        });

    restart();
    reopenProject([&](QWidget &designer) {
        for (const Design &design : designs) {
            openTab(designer, design.tab);
            EXPECT_EQ(textOf(designer, "caption"), design.caption);
            photograph(designer, design.tab);
        }
        // Checked before anything else is clicked, so it covers the reopening and the turning of
        // the pages.
        EXPECT_THAT(desktop.takeMessages(), IsEmpty());

        openTab(designer, "Dec");
        openTab(designer, "Dates");
        // Adds the date set that puts "First Day of Winter" on December 21.
        toggleTick(designer, "otherDateSets", "Seasons");
        // Marks holidays on the front, where the test expects "25*" for Christmas but no "30*" for
        // a day text of the family's own.
        type(designer, "holidaySymbol", "*");
        photograph(designer, "ticks");
        inModal([&] { click(designer, "preview"); }, "printcdcase",
                [&](QWidget &window) {
                    photograph(window);
                    preview(window, "previewCalendar", "front");
                    preview(window, "previewDates", "back");
                });
        order(designer, "order", "100400");
    });

    const QString file = installation->resolve("..\\pdf\\100400.Desk.Pdf");
    EXPECT_TRUE(readFile(file) == readFile(service.path("100400.Desk_208.pdf")));
    const Pdf pdf(file, PracticeService::pdfPassword);
    // Thirteen designs with two sides each make 26 pages. The size is in inches, times 72 for
    // points: about 344.7 by 398.7.
    EXPECT_EQ(pdf.pageSizes(), QList<QSizeF>(26, QSizeF(4.787, 5.537) * 72));
    for (qsizetype position = 0; position < designs.size(); ++position)
        expectPrinted(pdf, position);

    // Position 3 is December, printed on page 7.
    EXPECT_THAT(pdf.text(frontOf(3)), AllOf(HasText("25*"), HasText("Christmas"), HasText("Zoë's party"),
                                            HasText("First Day of Winter"), Not(HasText("30*"))));

    // The back follows its front directly: December's is page 8, February's, at position 5, page
    // 12.
    const auto backOf = [&](qsizetype position) { return pdf.text(frontOf(position) + 1); };
    EXPECT_EQ(backOf(0), "");
    // No dates were entered for October, so its heading stands alone.
    EXPECT_EQ(backOf(1), "October 2027");
    // The whole text is compared, so it also shows that the dates are sorted and that Christmas,
    // found on the front, is not repeated here.
    EXPECT_EQ(backOf(3), "December 2027 4 Dentist at 9:30 21 First Day of Winter 30 Zoë's party");
    EXPECT_EQ(backOf(5), "February 2028 29 Leap day lunch");
}

} // namespace
} // namespace tovalin::test
