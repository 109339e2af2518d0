/*
 * Plays one user's whole path through the wall calendar product: make a project, design and date
 * its pages, restart, reopen, preview and order it, then check the PDF. The single test drives the
 * fixture's methods in two sessions. The first records how each page looks, and the second
 * compares those looks and collects the previews that the PDF is held against. The tables at the
 * top feed both the typing and the checking, so an entry changed there changes the input and the
 * expectation together. Print order links the tables, the previews and the PDF page numbers.
 */
#include "journey.h"

#include "common/layouts/pagelayout.h"
#include "platform/core/files.h"
#include "platform/report/pageimage.h"
#include "support/folders.h"
#include "support/images.h"
#include "support/pdf.h"

#include <QDir>
#include <QRadioButton>

using namespace testing;

namespace tovalin::test {
namespace {

// One page to design and later to find again. The page number indexes pages(), while the tab opens
// the page, keys its saved look and must occur in the text of its date page. Entries that leave
// out retouching and lettering get them empty, and designPage then skips the editing panel.
struct Design {
    int page;
    QString tab, layout, theme, caption;
    QStringList retouching; ///< buttons of the editing panel, for the first picture
    QString lettering;
};

constexpr QSizeF paperPoints(812.88, 632.88);
// The theme made by makeTheme and used for July. The end of the test reads its picture as "green
// leaf.jpg", so a new name has to be changed there too.
const QString ownTheme = "Green Leaf";

// In the order in which they print.
const QList<Design> designs{
    {0, "Cov", "A1", "Navy", "Our Year Outdoors"},
    {9, "Sep", "B4", "Walnut", "Back to the hills", {"zoomInCoarse", "zoomInCoarse", "panFastLeft"}},
    {10, "Oct", "E6", "Thanksgiving", "Nine October days"},
    {11, "Nov", "A3", "Soft Cream", "Großmutters Garten", {"Sepia"}},
    {12, "Dec", "A2", "Snowflake", "Season's greetings", {}, "Happy holidays!"},
    {1, "Jan", "B3", "Tuxedo", "A new leaf", {"B / W"}},
    {2, "Feb", "A6", "Sweethearts", "The two of us", {"Rotate"}},
    {3, "Mar", "C7", "Grass", "First green", {"Flip H"}},
    {4, "Apr", "A9", "Lagoon", "Rain and shine"},
    {5, "May", "C3", "Buttercup", "In full bloom"},
    {6, "Jun", "D5", "Simply White", "Long evenings"},
    {7, "Jul", "A1", ownTheme, "By the water", {"Lighten"}},
    {8, "Aug", "C6", "White Marble", "Holiday snaps"},
};

// The tab is spelled as in the dates editor, which has "July" where the designer has "Jul".
struct DayText {
    QString tab;
    QDate date;
    QString text;
};

// Between them the texts cover accented letters, line breaks and a length that needs wrapping.
// Each must come out whole in its cell.
const QList<DayText> typedTexts{
    {"Sep", {2027, 9, 1}, "Zoë's première"},
    {"Dec", {2027, 12, 30}, "Dinner at 8\nFireworks\nBed"},
    {"Feb", {2028, 2, 28}, "Skiing"},
    {"July",
     {2028, 7, 31},
     "Drive to the coast early, pick up Grandma and the dog on the way, and remember the tent, the stove, "
     "the maps and the blue kite"},
};
// Where the row dated 01/30/1950 in the import file of addDates has to land: same month and day,
// in the calendar's own year.
const QDate importedDay(2028, 1, 30);
// This text is stored in the project "School" and reaches the calendar only once tickOtherDates
// has ticked that project.
const QDate otherProjectsDay(2028, 3, 6);
const QDate firstDayOfSpring(2028, 3, 19);
// One day per month, from the 8th on: expectDatesPrinted looks for a single filled cell in the
// month's row and compares the day with the one a week earlier.
const QList<std::pair<QString, QDate>> picturedDays{{"Dec", {2027, 12, 18}}, {"Jan", {2028, 1, 31}}};

/// The date page of a day's month. The calendar starts in September.
int sheetOf(const QDate &date)
{
    // September gives (9 + 3) % 12 = 0 and so page 3, January gives 4 and page 11, August gives 11
    // and page 25.
    return 3 + 2 * ((date.month() + 3) % 12);
}

/// Where "Standard 1" prints a day, in points.
QRect cellOf(const QDate &date)
{
    // Seven columns of 105.84 points from 36 end at 776.88, which leaves the same margin of 36 on
    // the right. Six rows end at 600.5, still on the paper.
    constexpr QRectF firstCell(36, 125.3, 105.84, 79.2);
    // Qt counts Monday as 1 and Sunday as 7, so % 7 puts Sunday in column 0. January 2028 starts
    // on a Saturday: the 30th gets 6 + 29 = 35, which is row 5, column 0.
    const int index = QDate(date.year(), date.month(), 1).dayOfWeek() % 7 + date.day() - 1;
    return firstCell.translated(index % 7 * firstCell.width(), index / 7 * firstCell.height()).toRect();
}

class WallJourney : public Journey
{
protected:
    WallJourney()
        : Journey(wallRoute)
    {
    }

    // Has to run before the July page is designed, because that page picks this theme by name.
    void makeTheme(QWidget &designer)
    {
        openTab(designer, "Themes");
        inModal([&] { click(designer, "New"); }, "templateselector",
                [&](QWidget &editor) {
                    type(editor, "themeName", ownTheme);
                    pick(editor, "category", "Photo Background");
                    pick(editor, "primaryColor", "Green");
                    // The picture, colour and font to be chosen are put into desktop ahead of the
                    // clicks that ask for them.
                    desktop.paths = {realPhotos().at(1)};
                    click(editor, "backgroundImage");
                    click(editor, "selectImage");
                    desktop.colors = {QColor(22, 70, 34)};
                    click(editor, "weekdayBarSwatch");
                    openTab(editor, "Year, Weekday, Etc");
                    desktop.fonts = {{"Georgia", 18, true, true}};
                    click(editor, "monthFont");
                    photograph(editor);
                    click(editor, "close");
                });
    }

    void designPage(QWidget &designer, const Design &design)
    {
        openTab(designer, design.tab);
        chooseTheme(designer, design.theme);
        chooseLayout(designer, design.layout);
        // The position carries over from page to page, so each page goes on with the photos where
        // the one before stopped.
        m_nextPhoto = fillSlots(designer, designer, m_nextPhoto);

        // The editing panel works on the picture in slot 1, so the slot is clicked first.
        // Retouching buttons are pressed in list order, and a name listed twice is pressed twice.
        if (!design.retouching.isEmpty() || !design.lettering.isEmpty()) {
            click(slotOf(designer, 1));
            for (const QString &button : design.retouching)
                click(designer, button);
            zoomToCover(designer);
            if (!design.lettering.isEmpty())
                writeOnPicture(designer, design.lettering);
            photograph(designer, "editing-" + design.tab);
            click(designer, "savePicture");
        }
        // The caption is typed with a line end, but expectPageAsItWasLeft reads it back without
        // one.
        type(designer, "caption", design.caption + '\n');
        // Grabbed last, when photos, retouching and caption are all in place, as this is the look
        // expected after the restart.
        m_looks[design.tab] = control(designer, "canvas").grab().toImage();
    }

    void addImprint(QWidget &designer)
    {
        openTab(designer, "Imprint Info");
        click(designer, "Text and Image");
        type(designer, "imprintLine1", "The Hartley Family");
        type(designer, "imprintLine2", "12 Orchard Lane");
        placePicture(designer, listedPictures(designer).last(), control(designer, "imprintSlot"));
        // Puts the imprint on the other pages too; expectPrinted looks for the address on each
        // month's date page.
        click(designer, "Apply To All");
        photograph(designer, "imprint");
    }

    void addBackCover(QWidget &designer)
    {
        openTab(designer, "Back");
        chooseTheme(designer, "Navy");
        click(designer, "Annual Calendar 1 Photo in Middle");
        placePicture(designer, listedPictures(designer).first(), control(designer, "backCoverYearSlot"));
        photograph(designer, "back-cover");
    }

    void addDates(QWidget &designer)
    {
        // The file must be there before the import button is clicked, as no path is handed over.
        // The underscores enclose a text that contains a comma; it is expected in print as "Opa,
        // 78", without them.
        writeFile(installation->folders().data() + "/myimport.csv", "Date,Event\r\n01/30/1950,_Opa, 78_\r\n");
        openTab(designer, "Sep");
        inModal([&] { click(designer, "editDates"); }, "editdates1",
                [&](QWidget &editor) {
                    click(editor, "Import Dates from CSV File");
                    for (const auto &[tab, date, text] : typedTexts) {
                        openTab(editor, tab);
                        // The day's field goes by month and day, such as "September 1".
                        type(editor, date.toString(u"MMMM d"), text);
                    }
                    photograph(editor, "day-texts");

                    openTab(editor, "Edit Date Pictures");
                    for (const auto &[tab, date] : picturedDays) {
                        openTab(editor, tab);
                        click(editor, date.toString(u"MMMM d"));
                        QWidget &dialog = control(editor, "imagedaypics");
                        // The month number serves as the index, so December takes picture 12 and
                        // January picture 1. The two days get different pictures, and the list
                        // needs at least 13.
                        dragPicture(dialog, listedPictures(dialog).at(date.month()),
                                    control(dialog, "pictureView"));
                        zoomToCover(dialog);
                        photograph(dialog);
                        click(dialog, "Save");
                        photograph(editor, "day-pictures");
                    }
                });

        openTab(designer, "Layouts");
        inModal([&] { click(designer, "datePageLayout"); }, "walldatetypes",
                [&](QWidget &chooser) {
                    // cellOf holds the measurements of this date page layout, so another choice
                    // here would make the checks look in the wrong places.
                    click(control<QRadioButton>(chooser, "Standard 1"));
                    photograph(chooser);
                });
    }

    // Belongs before the previews and the order, since both must already contain the dates of the
    // ticked sets.
    void tickOtherDates(QWidget &designer)
    {
        openTab(designer, "Dates");
        toggleTick(designer, "myDateSets", "School");
        toggleTick(designer, "otherDateSets", "Seasons");
        photograph(designer, "ticks");
    }

    void expectPageAsItWasLeft(QWidget &designer, const Design &design)
    {
        SCOPED_TRACE(design.tab);
        openTab(designer, design.tab);
        EXPECT_EQ(highlighted(designer, "layoutList"), design.layout);
        EXPECT_EQ(highlighted(designer, "themeList"), design.theme);
        EXPECT_EQ(textOf(designer, "caption"), design.caption);
        // Compares with the picture designPage took before the restart, allowing for small
        // differences in drawing.
        EXPECT_LT(worstDifference(m_looks[design.tab], control(designer, "canvas").grab().toImage()),
                  sameLook);
        photograph(designer, design.tab);
    }

    void previewTab(QWidget &designer, const QString &tab, const Steps &steps)
    {
        openTab(designer, tab);
        inModal([&] { click(designer, "preview"); }, "printwallcalendar", steps);
    }

    /// In the order in which they print.
    void previewEveryPage(QWidget &designer)
    {
        // The order of appending matters: expectPrintedAsPreviewed takes the first preview for PDF
        // page 1, the second for page 2 and so on.
        previewTab(designer, "Cov",
                   [&](QWidget &window) { m_previews << preview(window, "previewCover", "cover"); });
        // Leaves out the cover, which comes first in designs and has no date page.
        for (const Design &month : designs.sliced(1)) {
            previewTab(designer, month.tab, [&](QWidget &window) {
                photograph(window);
                m_previews << preview(window, "previewPhotoPage", "photo-page-" + month.tab);
                m_previews << preview(window, "previewDatePage", "date-page-" + month.tab);
            });
        }
        previewTab(designer, "Back", [&](QWidget &window) {
            // The back cover's preview button opens a second window on top of the first, hence the
            // nested call.
            inModal([&] { click(window, "previewBackCover"); }, "printannual2",
                    [&](QWidget &back) { m_previews << preview(back, "previewBackCover", "back-page"); });
        });
    }

    /// Only a preview shows the binding holes, and the back page on letter paper.
    void expectPrintedAsPreviewed(const Pdf &pdf)
    {
        // One cover, twelve months of two pages and the back page make 26. A wrong count ends this
        // method, but not the test.
        ASSERT_EQ(m_previews.size(), 26);
        // Each sheet is a copy, so the changes below leave m_previews as it was.
        for (int number = 0; Sheet sheet : std::as_const(m_previews)) {
            for (const char *holes : {"punchdots", "coverdots", "datedots"})
                sheet.values.set(holes, false);
            sheet.paper = paperPoints * layoutUnitsPerPoint;
            const QImage previewed = renderPage(sheet, {1200, 1200});
            // The PDF page is drawn at the size the preview came out at, so that the two can be
            // compared pixel by pixel.
            const QImage printed = pdf.image(++number, previewed.size());
            EXPECT_LT(worstDifference(previewed, printed), sameLook) << "page " << number;
        }
    }

    /// The cover is page 1, and every month's photo page is followed by its date page.
    void expectPrinted(const Pdf &pdf, qsizetype position)
    {
        const Design &design = designs[position];
        SCOPED_TRACE(design.tab);
        // The cover at position 0 is raised to sheet 1. October at position 2 gets sheet 4, with
        // its date page on 5; August at 12 gets 24 and 25.
        const int sheet = std::max(1, int(2 * position));
        // pages() is indexed by page number, not by print order: October is position 2 here but
        // page 10 there.
        const Page page = pages().at(design.page);
        const QList<QByteArray> printed = pdf.jpegs(sheet);
        // The saved picture files must be in the PDF byte for byte, so a picture compressed again
        // on the way would fail.
        for (int slot = 0; slot < wallLayouts().find(design.layout)->slots.size(); ++slot)
            EXPECT_TRUE(printed.contains(readFile(installation->resolve(page.pictures.at(slot)))))
                << slot + 1;
        EXPECT_THAT(pdf.text(sheet), HasText(design.caption));
        if (design.page != Page::frontCoverNumber) {
            EXPECT_THAT(pdf.text(sheet + 1), AllOf(HasText(design.tab), HasText("12 Orchard Lane")));
        }
    }

    void expectDatesPrinted(const Pdf &pdf)
    {
        // A cell's text is the day number, a space and the text with its line breaks turned into
        // spaces, as in "30 Dinner at 8 Fireworks Bed".
        const auto expectOn = [&](const QDate &date, const QString &text) {
            EXPECT_EQ(pdf.text(sheetOf(date), cellOf(date)),
                      QString::number(date.day()) + ' ' + text.simplified());
        };
        for (const DayText &typed : typedTexts)
            expectOn(typed.date, typed.text);
        expectOn(importedDay, "Opa, 78");
        expectOn(otherProjectsDay, "Science fair");
        expectOn(firstDayOfSpring, "First Day of Spring");

        for (const auto &[tab, date] : picturedDays) {
            const DayPictures row = installation->dayPictures().get("Hartley 2028", date.month());
            // An empty name sorts before any other, so the maximum is the month's one filled cell.
            const QImage saved(installation->resolve(std::ranges::max(row.cells)));
            // At 813 by 633 pixels a pixel is about a point, so the rectangle from cellOf can be
            // used on the image directly.
            const QImage page = pdf.image(sheetOf(date), {813, 633});
            const auto unlikeness = [&](const QDate &day) {
                // Trims the edges of the cell, more at the top, so that they don't count in the
                // comparison.
                return difference(page.copy(cellOf(day).adjusted(2, 5, -2, -2)), saved);
            };
            // The day a week earlier is the cell right above, which has no picture. The pictured
            // cell must be less than half as far from the saved picture as that one.
            EXPECT_LT(unlikeness(date), unlikeness(date.addDays(-7)) / 2) << tab;
        }
    }

private:
    int m_nextPhoto = 0;
    QMap<QString, QImage> m_looks;
    QList<Sheet> m_previews;
};

TEST_F(WallJourney, FromTheWizardToThePrintService)
{
    installation.addProject(ProductId::CdCase, "School");
    // Days are stored from 0, so March 6 is element 5 of the row for month 3.
    installation->dayTexts().update("School", otherProjectsDay.month(), [](DayTexts &row) {
        row.days.at(otherProjectsDay.day() - 1) = "Science fair";
    });

    createProject(
        "Hartley 2028",
        [](QWidget &wizard) {
            pick(wizard, "month", "September");
            type(wizard, "year", "2027");
        },
        [&](QWidget &designer) {
            makeTheme(designer);
            for (const Design &design : designs)
                designPage(designer, design);
            addImprint(designer);
            addDates(designer);
            addBackCover(designer);
        });
    // Once the first session is over, no file with "orig" in its name may be left among the
    // project's images.
    EXPECT_THAT(QDir(installation->resolve("ProjectImages")).entryList({"*orig*"}), IsEmpty());

    restart();
    reopenProject([&](QWidget &designer) {
        // The project reopens on the calendar's first month, although the first session ended on
        // the back cover.
        EXPECT_EQ(currentPageTab(designer), "Sep");
        EXPECT_EQ(textOf(designer, "imprintLine1"), "The Hartley Family");
        for (const Design &design : designs)
            expectPageAsItWasLeft(designer, design);
        click(designer, "Hide Used Images");
        // An empty list means that every picture has been placed somewhere.
        EXPECT_THAT(listedPictures(designer), IsEmpty());
        click(designer, "Show All");
        EXPECT_THAT(desktop.takeMessages(), IsEmpty());

        tickOtherDates(designer);
        previewEveryPage(designer);
        order(designer, "order", "100200");
    });

    const QString file = installation->resolve("..\\pdf\\100200.Hartley 2028.Pdf");
    // Compares the local file with the one the service received. With EXPECT_TRUE a failure
    // doesn't print the contents of both.
    EXPECT_TRUE(readFile(file) == readFile(service.path("100200.Hartley 2028_208.pdf")));
    EXPECT_FALSE(Pdf(file).isSound()) << "it opens without its password";
    const Pdf pdf(file, PracticeService::pdfPassword);
    // One page more than there are previews; for page 27 only the size is checked on its own.
    EXPECT_EQ(pdf.pageSizes(), QList<QSizeF>(27, paperPoints));
    EXPECT_THAT(pdf.embeddedFonts(), Not(IsEmpty()));
    for (qsizetype position = 0; position < designs.size(); ++position)
        expectPrinted(pdf, position);
    expectDatesPrinted(pdf);
    expectPrintedAsPreviewed(pdf);
    EXPECT_THAT(pdf.jpegs(26), Contains(readFile(installation->resolve(pages().last().pictures.front()))));
    // The same page that sheetOf gives for July: 3 + 2 * 10.
    const int julyDatePage = 23;
    EXPECT_TRUE(pdf.jpegs(julyDatePage).contains(readFile(installation->resolve("designs\\green leaf.jpg"))));
}

} // namespace
} // namespace tovalin::test
