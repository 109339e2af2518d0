/*
 * Creates a book in each style the wizard offers and checks the theme its pages receive. The
 * fixture's create() works the modal wizard and returns the stored pages, and printedCover()
 * renders page 1 of such a book. The test prints the cover without and with a caption, and the two
 * images have to differ visibly, which they would not if the caption's colour melted into the
 * theme.
 */
#include "photobook/bookwizard.h"

#include "platform/report/pageimage.h"
#include "platform/report/sheet.h"
#include "printing/pages.h"
#include "support/driving/windowtest.h"
#include "support/pdf.h"

using namespace testing;

namespace tovalin::test {
namespace {

class BookWizard : public WindowTest
{
protected:
    /// An empty `style` leaves the wizard's own choice.
    QList<Page> create(const QString &name, const QString &style)
    {
        // The wizard blocks until it closes, so its result is checked inside the call that opens
        // it, while the second function fills it in.
        inModal([&] { EXPECT_EQ(runBookWizard(nullptr, *installation), name); }, "newbook",
                [&](QWidget &wizard) {
                    EXPECT_TRUE(fitsSmallScreen(wizard));
                    type(wizard, "name", name);
                    if (!style.isEmpty())
                        click(wizard, style);
                    click(wizard, "OK");
                });
        return pages().all(name);
    }

    QImage printedCover(const QString &name)
    {
        return renderPage(runLayout(*installation, previewPlan(*installation, ProductId::Book, name, 1)),
                          {792, 612});
    }

    ProjectRows<Page> pages() { return installation->pages(Product::of(ProductId::Book)); }
};

TEST_F(BookWizard, EachStyleGivesEveryPageAThemeOnWhichCaptionsStandOut)
{
    const QList<std::pair<QString, QString>> styles{
        {"", "Stripe Black"},
        {"Baby Boy", "Boy Plaid"},
        {"Baby Girl", "Girl Plaid"},
        {"Birthday", "Birthday Balloons"},
        {"Contemporary", "Stripe Black"},
        {"Wedding", "Circles Gold"},
        {"Pet", "Paw Print"},
        {"Portfolio", "Stripe Black"},
        {"Cook Book", "Cook Book"},
        {"Garden/Landscape", "Grass"},
        {"Custom", "Stripe Black"},
        {"Christmas", "Candy Cane"},
        {"New Years", "Circles Gold"},
        {"Easter", "Easter 1"},
        {"Halloween", "Halloween 2"},
        {"Thanksgiving", "Thanksgiving"},
    };
    for (int count = 0; const auto &[style, theme] : styles) {
        SCOPED_TRACE(style);
        // The counter gives each book a new name, so no style finds pages left by the one before
        // it.
        const QString name = QString("Book %1").arg(++count);
        EXPECT_THAT(create(name, style), AllOf(SizeIs(21), Each(testing::Field(&Page::theme, theme))));
        EXPECT_TRUE(installation->themes().find(theme));

        // The bare cover must be rendered before the update, as both images come from the same
        // stored page.
        const QImage bare = printedCover(name);
        pages().update(name, 1, [](Page &page) { page.texts[0] = "Our summer by the sea"; });
        EXPECT_GT(worstDifference(bare, printedCover(name)), sameLook);
    }
}

} // namespace
} // namespace tovalin::test
