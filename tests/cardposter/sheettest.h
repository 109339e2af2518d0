/*
 * Gives the tests of the card and the poster designer a shared fixture, with helpers that act on
 * the window and helpers that examine what is printed. The typing helper changes the project
 * through the window, while the order helpers read the project named Family from the installation,
 * so an edit must have been stored before they run. The ink check goes around the window: it
 * writes layout, theme and caption into the page, lays out the ordered page and measures the
 * result.
 */
#pragma once

#include "common/layouts/pagelayout.h"
#include "printing/orderfile.h"
#include "printing/pageplan.h"
#include "printing/pages.h"
#include "support/driving/designertest.h"
#include "support/driving/printedtext.h"
#include "support/pdf.h"

namespace tovalin::test {

template <class Designer, ProductId product>
class SheetTest : public DesignerTest<Designer, product>
{
protected:
    QRect placeOf(const QString &name) { return control(this->designer(), name).geometry(); }

    void typeAndLeave(const QString &box, const QString &text)
    {
        type(this->designer(), box, text);
        // Clicking near the corner of the stage takes the focus out of the box, so the text counts
        // as finished and not as still being typed.
        clickAt(control(this->designer(), "stage"), {2, 2});
    }

    Pdf ordered()
    {
        // Anything but a card is ordered as a poster, so a third product would need its own case
        // here and in the ink check below.
        constexpr OrderKind kind = product == ProductId::Card ? OrderKind::Card : OrderKind::Poster;
        // The password must be stored before the order is written, and the reader has to open the
        // file with the same one.
        this->installation->service().update([](Service &service) { service.pdfPassword = "secret"; });
        return Pdf(writeOrderFile(*this->installation, kind, "Family", "1"), "secret");
    }

    // Spaces are taken out of the lines, so expected text has to be written without them too.
    QStringList linesInPrint() { return ordered().lines(1).replaceInStrings(" ", ""); }

    /// With the title or caption "Égypte, juillet 40!", in every layout and every theme: the text that shows
    /// `field` prints all of its ink inside its box, which nothing printed after it overlaps;
    /// `more` checks each page further.
    void expectInkInsideBoxEverywhere(
        const QString &field,
        const std::function<void(const Sheet &page, const LayoutObject &text)> &more = {})
    {
        constexpr OrderKind kind = product == ProductId::Card ? OrderKind::Card : OrderKind::Poster;
        const LayoutTable &layouts = product == ProductId::Card ? cardLayouts() : posterLayouts();
        this->prepare(0, [](Page &page) { page.texts[Page::caption] = "Égypte, juillet 40!"; });
        for (const PageLayout &layout : layouts.all()) {
            this->prepareMarkers(0, layout.slots); // on a photo, the text lies on a plate inside its box
            for (const Theme &theme : this->installation->themes().all()) {
                SCOPED_TRACE(qPrintable(layout.code + " in " + theme.name));
                this->prepare(0, [&](Page &page) {
                    page.layout = layout.code;
                    page.theme = theme.name;
                });
                // The page is fetched again for each theme, because it has to carry the layout and
                // theme that were just stored.
                const Sheet page =
                    runLayout(*this->installation, orderPages(*this->installation, kind, "Family").at(0));
                const auto text = std::ranges::find(page.layout.objects, field, &LayoutObject::expr);
                // Without this stop, the loop below would step past the end of the list and the
                // checks would dereference it.
                ASSERT_NE(text, page.layout.objects.end());
                // Objects print in list order, so only those after the text can cover it; earlier
                // ones, such as a plate, may lie beneath.
                for (auto later = text + 1; later != page.layout.objects.end(); ++later)
                    EXPECT_FALSE(later->box.intersects(text->box)) << later->expr.toStdString();
                EXPECT_TRUE(printedOutsideBox(page, *text).isNull());
                EXPECT_GE(printedInkHeight(page, *text), readableInkPoints);
                if (more)
                    more(page, *text);
            }
        }
    }

    // One line break between two long sentences lets a test cover both wrapping and a typed break.
    static inline const QString letter =
        "We hope that you can join us in the garden on the first Sunday of June, when Grandma turns ninety.\n"
        "Bring a song, a story or a salad, and tell us by Friday how many of you are coming.";
};

} // namespace tovalin::test
