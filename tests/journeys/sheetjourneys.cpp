/*
 * Takes a card and a poster from the wizard through design, restart, preview and order, then
 * checks the PDF that reached the practice service. Both fixtures share one base, whose design
 * step fills the picture slots and remembers how many there were. The arrival check relies on that
 * number, so a test must design before it checks. Each test orders under its own number, which
 * begins the name of the file it expects at the service.
 */
#include "journey.h"

#include "platform/core/files.h"
#include "support/pdf.h"

#include <QApplication>

using namespace testing;

namespace tovalin::test {
namespace {

/// The way of a product of one sheet.
class SheetJourney : public Journey
{
protected:
    using Journey::Journey;

    void design(QWidget &designer, const QString &layout, const QString &theme)
    {
        chooseLayout(designer, layout);
        fillSlots(designer, designer);
        photograph(designer, "layout");
        chooseTheme(designer, theme);
        m_slotCount = slotRects(designer).size();
    }

    /// The file arrived whole and locked, as one page that holds every slot's picture.
    Pdf expectArrived(const QString &localName, const QString &remoteName, QSizeF inches)
    {
        constexpr int pointsPerInch = 72;
        const QString file = installation->resolve("..\\pdf\\" + localName);
        // Compares the bytes of the local file with those the service received, so a cut or
        // altered upload fails here.
        EXPECT_TRUE(readFile(file) == readFile(service.path(remoteName)));
        EXPECT_FALSE(Pdf(file).isSound()) << "it opens without its password";

        const Pdf pdf(file, PracticeService::pdfPassword);
        // One expected size also means exactly one page. A card of 7.05 by 5.05 inches must
        // measure 507.6 by 363.6 points.
        EXPECT_THAT(pdf.pageSizes(), ElementsAre(inches * pointsPerInch));
        EXPECT_THAT(pdf.embeddedFonts(), Not(IsEmpty()));
        const QList<QByteArray> printed = pdf.jpegs(1);
        const Page page = pages().first();
        // The pictures must be in the PDF byte for byte, so a JPEG that was compressed again on
        // the way does not match.
        for (int slot = 0; slot < m_slotCount; ++slot)
            EXPECT_TRUE(printed.contains(readFile(installation->resolve(page.pictures.at(slot)))))
                << slot + 1;
        return pdf;
    }

private:
    // Set by design(); while it is 0, expectArrived() compares no pictures.
    qsizetype m_slotCount = 0;
};

class CardJourney : public SheetJourney
{
protected:
    CardJourney()
        : SheetJourney(cardRoute)
    {
    }
};

class PosterJourney : public SheetJourney
{
protected:
    PosterJourney()
        : SheetJourney({.name = "poster",
                        .product = ProductId::Poster,
                        .tab = "Photo Posters",
                        .createButton = "createPoster",
                        .wizard = "newposter",
                        .designer = "poster",
                        .uploadWindow = "uploadposter"})
    {
    }
};

TEST_F(CardJourney, FromTheWizardToThePrintService)
{
    const QString message = "Join us in the garden\nSaturday, June 12, from noon\n12 Orchard Lane";
    createProject(
        "Garden Party", [](QWidget &wizard) { click(wizard, "Barbecue Cookout"); },
        [&](QWidget &designer) {
            design(designer, "C7", "Navy");
            type(designer, "title", "Midsummer at the Hartleys'");
            type(designer, "message", message);
        });

    restart();
    reopenProject([&](QWidget &designer) {
        // Read after the restart, so the text comes from storage, line breaks included.
        EXPECT_EQ(textOf(designer, "message"), message);
        photograph(designer, "finished");

        click(*designer.parentWidget(), "open");
        EXPECT_EQ(QApplication::activeWindow(), &designer) << "a card has one window";

        preview(designer, "preview", "preview");
        order(designer, "order", "100300");
    });

    const Pdf pdf = expectArrived("Garden Party.card.Pdf", "100300.Garden Party.card_208.pdf", {7.05, 5.05});
    // simplified() turns the line breaks of the message into single spaces, so the expected text
    // runs on as "garden Saturday, June 12, from noon 12 Orchard Lane".
    EXPECT_EQ(pdf.text(1), "Midsummer at the Hartleys' " + message.simplified());
}

TEST_F(PosterJourney, FromTheWizardToThePrintService)
{
    createProject("Summer", {}, [&](QWidget &designer) {
        design(designer, "A2", "Walnut");
        type(designer, "caption", "A summer outdoors");
    });

    restart();
    reopenProject([&](QWidget &designer) {
        photograph(designer, "finished");
        preview(designer, "preview", "preview");
        order(designer, "order", "100400");
    });

    const Pdf pdf = expectArrived("Summer.poster.Pdf", "100400.Summer.poster_208.pdf", {17.9, 11.9});
    EXPECT_EQ(pdf.text(1), "A summer outdoors");
}

} // namespace
} // namespace tovalin::test
