/*
 * Designs a whole photo book page by page, reopens it after a restart to see that each page is as
 * it was left, then orders it and checks the printed file. The same test runs for two books,
 * described as data: a Design says what designPage() does to a page, and what
 * expectPageAsItWasLeft() and expectPrinted() look for later. Pages are numbered from 1
 * throughout, and photos are handed out in one run across the book, so the pages are designed in
 * order.
 */
#include "journey.h"

#include "common/layouts/pagelayout.h"
#include "platform/core/files.h"
#include "support/pdf.h"

using namespace testing;

namespace tovalin::test {
namespace {

struct Design {
    QString layout;
    QString theme; ///< empty keeps that of the style
    // In the order of the boxes: the first goes into "caption1", the second into "caption2". With
    // none, no box is typed in.
    QStringList captions;
};

struct Book {
    // The journey also names the test case, and the style is the button clicked in the wizard.
    QString journey, name, style, orderButton;
    // Page 1 is at index 0. Both books have twenty pages, on which the test's count of 21 printed
    // pages rests.
    QList<Design> pages; ///< from the cover on
};

// Between them, the two books have every layout.
const Book standardBook{
    "book",
    "A Year Outdoors",
    "Custom",
    "Order Book",
    {{"A2", {}, {"A Year Outdoors"}},
     {"E4", "Soft Cream", {"For Großmutter,\nwho showed us where to look."}},
     {"A1", "Soft Cream", {"The first warm morning"}},
     {"A3", "Navy", {"We left before sunrise, and had the whole valley to ourselves."}},
     {"B4", "Navy", {"Straight up", "Halfway", "The view"}},
     {"C5", {}, {}},
     {"B7", {}, {"After the rain", "An hour later"}},
     {"D6", "Grass", {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}},
     {"A6", "Grass", {"Behind the house", "Down by the gate"}},
     {"E2", "Walnut", {}},
     {"D3", "Walnut", {"Five favourites"}},
     {"C2", {}, {"Morning", "Noon", "Evening"}},
     {"A5", {}, {"Standing tall"}},
     {"B2", "Simply White", {"What we came for", "What we found"}},
     {"C6", "Simply White", {"North", "East", "South", "West"}},
     {"D7", {}, {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"}},
     {"C3", {}, {}},
     {"B6", "Lagoon", {"Ready", "Steady", "Go"}},
     {"D4", "Lagoon", {"The last day of summer"}},
     {"A1", {}, {"Until next year"}}}};

const Book posterBook{"posterbook",
                      "Our Garden",
                      "Garden/Landscape",
                      "Order Poster Book",
                      {{"A1", {}, {"Our Garden"}},
                       {"A4", {}, {"It began with a packet of seeds and a borrowed spade."}},
                       {"A7", {}, {"March", "April"}},
                       {"B1", "Buttercup", {"Sown", "Grown"}},
                       {"B3", "Buttercup", {"The south bed", "The north bed"}},
                       {"B5", {}, {"Tallest", "Smallest", "Brightest"}},
                       {"C1", {}, {"Seen from the path", "Seen from the porch"}},
                       {"C4", {}, {}},
                       {"C7", "White Marble", {"Four corners of one lawn"}},
                       {"D1", "Soft Cream", {"Dew", "Bud", "Leaf", "Bloom"}},
                       {"D2", "Soft Cream", {"Midsummer"}},
                       {"D5", "Tuxedo", {}},
                       {"E1", {}, {}},
                       {"E3", {}, {}},
                       {"A2", {}, {"A quiet evening"}},
                       {"A3", "Thanksgiving", {"By October there was more than we could carry."}},
                       {"A6", "Thanksgiving", {"Picked", "Left for the birds"}},
                       {"A5", "Snowflake", {"First frost"}},
                       {"A1", "Snowflake", {"Asleep until spring"}},
                       {"A2", {}, {"The end"}}}};

// The parameter is a pointer, so the tests work on the book constants themselves and copy none.
class BookJourney : public Journey, public WithParamInterface<const Book *>
{
protected:
    // The base is built before the member book is bound, so the name has to come from GetParam().
    BookJourney()
        : Journey({.name = GetParam()->journey,
                   .product = ProductId::Book,
                   .tab = "Photo Books",
                   .createButton = "createBook",
                   .wizard = "newbook",
                   .designer = "book",
                   .uploadWindow = "uploadbook"})
    {
    }

    // Opens the tab of a page and returns the side it lies on: page 1 is "Cov" and on the right,
    // page 4 is tab "4" and on the left, page 5 on the right. Captions and slots must be sought
    // within that side, as the designer has a left and a right page.
    static QWidget &turnTo(QWidget &designer, int number)
    {
        openTab(designer, number == 1 ? "Cov" : QString::number(number));
        return control(designer, number % 2 ? "rightPage" : "leftPage");
    }

    void designPage(QWidget &designer, int number)
    {
        const Design &design = book.pages[number - 1];
        QWidget &side = turnTo(designer, number);
        // Without a theme of its own the page is left alone and keeps that of the style, which
        // expectPageAsItWasLeft() checks.
        if (!design.theme.isEmpty())
            chooseTheme(designer, design.theme);
        chooseLayout(designer, design.layout);
        m_nextPhoto = fillSlots(designer, side, m_nextPhoto);
        // The counter is raised before use, so the boxes count from 1.
        for (int box = 0; const QString &caption : design.captions)
            type(side, QString("caption%1").arg(++box), caption);
    }

    void expectPageAsItWasLeft(QWidget &designer, int number)
    {
        SCOPED_TRACE(number);
        const Design &design = book.pages[number - 1];
        const QWidget &side = turnTo(designer, number);
        EXPECT_EQ(highlighted(designer, "layoutList"), design.layout);
        // A page without a theme must show that of the first stored entry. This is not page 1: in
        // pages() index 0 comes before it, and page 1 is at index 1.
        EXPECT_EQ(highlighted(designer, "themeList"),
                  design.theme.isEmpty() ? pages().first().theme : design.theme);
        for (int box = 0; const QString &caption : design.captions)
            EXPECT_EQ(textOf(side, QString("caption%1").arg(++box)), caption);
        // Takes the odd pages and the last one: for twenty pages 1, 3 and so on to 19, then 20.
        if (number % 2 || number == book.pages.size())
            photograph(designer, QString("page-%1").arg(number));
    }

    void expectPrinted(const Pdf &pdf, int number)
    {
        SCOPED_TRACE(number);
        const Design &design = book.pages[number - 1];
        // Stored pages are found by the number itself, while book.pages needs one less.
        const Page page = pages().at(number);
        const QList<QByteArray> printed = pdf.jpegs(number);
        // The layout tells how many pictures to expect. Each must be in the printed page byte for
        // byte; where it stands on the page is not checked here.
        for (int slot = 0; slot < bookLayouts().find(design.layout)->slots.size(); ++slot)
            EXPECT_TRUE(printed.contains(readFile(installation->resolve(page.pictures.at(slot)))))
                << slot + 1;
        const QString text = pdf.text(number);
        // Only the start of a caption is sought: "We left before sunrise, ..." is cut to eight
        // characters, "We left ", and trimmed to "We left".
        for (const QString &caption : design.captions)
            EXPECT_THAT(text, HasText(caption.left(8).trimmed()));
    }

    // Bound once the base is built; the test and the helpers read the design from here.
    const Book &book = *GetParam();

private:
    // Index of the next photo for fillSlots(), carried from page to page. Each test case has its
    // own fixture, so each book starts at 0.
    int m_nextPhoto = 0;
};

TEST_P(BookJourney, FromTheWizardToThePrintService)
{
    createProject(
        book.name, [&](QWidget &wizard) { click(wizard, book.style); },
        [&](QWidget &designer) {
            for (int number = 1; number <= book.pages.size(); ++number)
                designPage(designer, number);
        });

    restart();
    reopenProject([&](QWidget &designer) {
        for (int number = 1; number <= book.pages.size(); ++number)
            expectPageAsItWasLeft(designer, number);
        // The cover, a left page and a right page.
        for (const int number : {1, 4, 5}) {
            turnTo(designer, number);
            preview(designer, "preview", QString("preview-%1").arg(number));
        }
        order(designer, book.orderButton, "100300");
    });
    // Other messages are allowed, and so is none at all.
    EXPECT_THAT(desktop.takeMessageTexts(), Each(Not(HasText("resize"))));

    const QString file = installation->resolve("..\\pdf\\100300." + book.name + ".Pdf");
    // What the service received must equal the file kept on disk. Comparing inside EXPECT_TRUE
    // keeps a failure from printing both files in full.
    EXPECT_TRUE(readFile(file) == readFile(service.path("100300." + book.name + "_208.pdf")));
    const Pdf pdf(file, PracticeService::pdfPassword);
    // Twenty designed pages and one more, each 792 by 612 points, which is 11 by 8.5 inches.
    EXPECT_EQ(pdf.pageSizes(), QList<QSizeF>(21, {792, 612}));
    for (int number = 1; number <= book.pages.size(); ++number)
        expectPrinted(pdf, number);
    // The page after the last designed one carries no text.
    EXPECT_EQ(pdf.text(21), "");
}

// Names the cases after their journeys, "book" and "posterbook", instead of by number.
INSTANTIATE_TEST_SUITE_P(, BookJourney, Values(&standardBook, &posterBook),
                         [](const auto &info) { return info.param->journey.toStdString(); });

} // namespace
} // namespace tovalin::test
