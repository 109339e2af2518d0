/*
 * Takes one annual calendar the whole way: ticked dates, the wizard, designing, a restart,
 * reopening, preview and order. The last checks are on the PDF that the order left behind, which
 * is compared with the practice service's copy and read back for text, colours and pictures.
 * design() enters the theme and caption that the test looks for again after the restart, and the
 * theme's event colour also serves to find the marked months on the page.
 */
#include "journey.h"

#include "cdcasecal/cdcasedesigner.h"
#include "platform/core/files.h"
#include "support/pdf.h"

#include <set>

using namespace testing;

namespace tovalin::test {
namespace {

const QString theme = "Soft Cream";
const QString caption = "A year in the garden";

class AnnualJourney : public Journey
{
protected:
    AnnualJourney()
        : Journey({.name = "annual",
                   .product = ProductId::Annual,
                   .tab = "Photo Calendars",
                   .createButton = "createAnnual",
                   .wizard = "snewcalendarannual",
                   .designer = "picalendarannual",
                   .uploadWindow = "uploadannual"})
    {
    }

    /// The annual designer has no lists of its own.
    void tickInAnotherDesigner(const QString &dateSet)
    {
        // The tick is made for a project of another product, and the annual page is still expected
        // to show the dates in the end.
        installation.addProject(ProductId::CdCase, "Desk");
        CdCaseDesigner designer(*installation, "Desk");
        showWindow(designer);
        openTab(designer, "Dates");
        toggleTick(designer, "otherDateSets", dateSet);
        inModal([&] { click(designer, "preview"); }, "printcdcase");
    }

    void design(QWidget &designer)
    {
        chooseTheme(designer, theme);
        chooseLayout(designer, "B1");
        fillSlots(designer, designer);
        click(slotOf(designer, 5));
        click(designer, "Sepia");
        photograph(designer, "editing");
        click(designer, "savePicture");

        openTab(designer, "Imprint Info");
        click(designer, "Text and Image");
        type(designer, "imprintLine1", "Riverside Garden Club");
        type(designer, "imprintLine2", "12 Orchard Lane");
        placePicture(designer, listedPictures(designer).last(), control(designer, "imprintSlot"));
        type(designer, "caption", caption);
    }

    /// The months, of three rows of four on the page's lower part, in which something has the event colour.
    QList<int> monthsWithEvents(const Pdf &pdf)
    {
        constexpr int dotsPerInch = 200;
        constexpr QRectF monthsInInches(0.6, 9.5, 9.8, 6.9);
        const QImage page = pdf.image(1, QSize(11, 17) * dotsPerInch);
        // At 200 dots per inch the area starts at (120, 1900) and measures 1960 by 1380 dots,
        // which leaves 490 by 460 for each month.
        const QRect months =
            QRectF(monthsInInches.topLeft() * dotsPerInch, monthsInInches.size() * dotsPerInch).toRect();
        const QRgb eventColor = installation->themes().find(theme)->eventColor.rgb();

        std::set<int> found;
        for (int y = 0; y < months.height(); ++y) {
            for (int x = 0; x < months.width(); ++x) {
                // Integer division finds column and row: the dot at (1000, 500) gives 1 + 2 + 4 *
                // 1 = 7, July. Only exact matches count, so edges blended with the background are
                // passed over.
                if (page.pixel(months.topLeft() + QPoint(x, y)) == eventColor)
                    found.insert(1 + x * 4 / months.width() + 4 * (y * 3 / months.height()));
            }
        }
        // The set has put the months in ascending order without repeats, as ElementsAre() needs
        // them.
        return {found.begin(), found.end()};
    }
};

TEST_F(AnnualJourney, FromTheWizardToThePrintService)
{
    tickInAnotherDesigner("Seasons");
    createProject(
        "Garden", [](QWidget &wizard) { type(wizard, "year", "2028"); },
        [&](QWidget &designer) { design(designer); });

    restart();
    reopenProject([&](QWidget &designer) {
        // The designer is a new one after the restart, so these values must have been stored.
        EXPECT_EQ(highlighted(designer, "layoutList"), "B1");
        EXPECT_EQ(highlighted(designer, "themeList"), theme);
        EXPECT_EQ(textOf(designer, "caption"), caption);
        EXPECT_THAT(desktop.takeMessages(), IsEmpty());
        photograph(designer, "reopened");

        inModal([&] { click(designer, "preview"); }, "printannual",
                [&](QWidget &window) {
                    photograph(window);
                    preview(window, "previewCalendar", "year");
                });
        order(designer, "order", "100300");
    });

    const QString file = installation->resolve("..\\pdf\\annual.Garden.Pdf");
    // The order number typed above leads the name of the uploaded file, and the two files must
    // agree byte for byte.
    EXPECT_TRUE(readFile(file) == readFile(service.path("100300.Garden.annual_208.pdf")));
    const Pdf pdf(file, PracticeService::pdfPassword);
    EXPECT_EQ(pdf.pageSizes(), QList<QSizeF>{QSizeF(11, 17) * 72});
    EXPECT_THAT(pdf.text(1), AllOf(HasText(caption), HasText("2028"), HasText("Riverside Garden Club"),
                                   Not(HasText("Previewing"))));
    EXPECT_THAT(monthsWithEvents(pdf), ElementsAre(3, 6, 9, 12));

    const Page page = pages().first();
    const QList<QByteArray> printed = pdf.jpegs(1);
    QStringList pictures(page.pictures.begin(), page.pictures.end());
    // The imprint's picture is kept apart from the page's pictures, so it is added for the
    // comparison.
    pictures << page.imprint.picture;
    // Looks for the whole file among the JPEGs in the PDF, and so fails if a picture was
    // compressed again on its way.
    for (const QString &picture : std::as_const(pictures))
        EXPECT_TRUE(printed.contains(readFile(installation->resolve(picture)))) << picture;
}

} // namespace
} // namespace tovalin::test
