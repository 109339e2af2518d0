/*
 * Works the theme editor and the imprint dialog through their own buttons and fields, then checks
 * the result by colour, in the stored pages and, for a new theme, in the finished order file.
 * inModal pairs the click that opens a window with a function that acts inside it, and such pairs
 * nest where one window opens another. File, colour and font choices are queued in desktop, so the
 * queue has to be filled before the click that uses it.
 */
#include "platform/report/pageimage.h"
#include "platform/report/sheet.h"
#include "printing/orderfile.h"
#include "printing/pages.h"
#include "support/pdf.h"
#include "wallcal/imprintdialog.h"
#include "walldesignertest.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

using namespace testing;

namespace tovalin::test {
namespace {

const QString editorWindow = "templateselector";
const QString imprintWindow = "walldatestemplates";

// Matches when the three channel differences add up to less than 24. Against (20, 60, 110) a pixel
// of (30, 66, 115) counts, as 10 + 6 + 5 = 21, while a sum of exactly 24 does not. One pixel is
// enough, and an empty picture gives false.
bool shows(const QImage &picture, const QColor &color)
{
    constexpr int tolerance = 24;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green())
                    + std::abs(pixel.blue() - color.blue())
                < tolerance)
                return true;
        }
    }
    return false;
}

class WallThemeEditor : public WallDesignerTest
{
protected:
    // 110 by 85 has the proportions of the 1100 by 850 rendering used below. The file lies
    // directly in the root, and stored imprints name it with a leading "..".
    QString writePlainPicture(const QString &name, const QColor &color)
    {
        QImage picture(110, 85, QImage::Format_RGB32);
        picture.fill(color);
        const QString path = installation.root() + '/' + name;
        picture.save(path);
        return path;
    }
};

TEST_F(WallThemeEditor, ANewThemeLooksAlikeInDesignerPreviewAndOrderFile)
{
    // The closest two, ground and days, differ by 20 + 170 + 10 = 200, far above the tolerance of
    // shows, so none is mistaken for another.
    const QColor ground(20, 60, 110), caption(255, 200, 0), month(255, 120, 200), days(0, 230, 120),
        off(230, 0, 0);
    const QString chosen = writePlainPicture("ground.png", ground);
    // A grey photo cannot supply a colour looked for later: the grey nearest to ground is (60, 60,
    // 60), still 40 + 0 + 50 = 90 away.
    quarters({400, 300}).convertToFormat(QImage::Format_Grayscale8).save(installation->resolve("gray.jpg"));
    prepare(september, [](Page &page) {
        page.pictures[0] = "gray.jpg";
        page.texts[Page::caption] = "Harvest time";
    });

    const auto makeTheme = [&](QWidget &editor) {
        const auto restyle = [&](const QString &text, const QColor &color) {
            desktop.colors = {color};
            desktop.fonts = {{"Courier New", 18, true, true}};
            click(editor, text + "Swatch");
            click(editor, text + "Font");
        };
        type(editor, "themeName", "Deep Sea");
        desktop.paths = {chosen};
        click(editor, "backgroundImage");
        click(editor, "selectImage");
        // Each shape gets the colour off and is then switched to None, so a trace of off on a
        // printed sheet means that a None was not honoured.
        for (const QString shape : {"border", "grid", "dateArea", "weekdayBar"}) {
            desktop.colors = {off};
            click(editor, shape + "Swatch");
            click(editor, shape + "None");
        }
        click(editor, "adjacentMonthsNo");
        restyle("caption", caption);
        openTab(editor, "Year, Weekday, Etc");
        restyle("month", month);
        restyle("dayNumbers", days);
        click(editor, "close");
    };
    openTab(designer(), "Themes");
    inModal([&] { click(designer(), "New"); }, editorWindow, makeTheme);
    EXPECT_EQ(highlighted(designer(), "themeList"), "Deep Sea");
    EXPECT_EQ(page(september).theme, "Tuxedo");
    // With the source gone, ground can show below only if the theme no longer needs the chosen
    // file.
    QFile::remove(chosen);

    chooseTheme(designer(), "Deep Sea");
    for (const QColor &color : {ground, caption, month, days})
        EXPECT_TRUE(shows(control(designer(), "stage").grab().toImage(), color)) << color.name();

    installation->service().update([](Service &service) { service.pdfPassword = "secret"; });
    const Pdf pdf(writeOrderFile(*installation, OrderKind::Wall, "Family", "1"), "secret");
    // Liberation Mono shares its character widths with Courier New and stands in for it; the bold
    // italic cut shows that both font flags reached the file.
    EXPECT_THAT(pdf.embeddedFonts(), Contains("LiberationMono-BoldItalic"));
    EXPECT_THAT(pdf.text(3), Not(HasText("October")));
    const QList<PagePlan> plans = orderPages(*installation, OrderKind::Wall, "Family");
    // Sheet numbers count from 1 but plans counts from 0, hence number - 1 below.
    const std::tuple<Side, int, QList<QColor>> sheets[]{{Side::Picture, 2, {ground, caption}},
                                                        {Side::Dates, 3, {ground, month, days}}};
    for (const auto &[side, number, colors] : sheets) {
        SCOPED_TRACE(number);
        PagePlan plan = previewPlan(*installation, ProductId::Wall, "Family", september, side);
        // The preview takes the order's paper and drops its dots, which leaves only the look of
        // the page to compare.
        plan.paper = plans[number - 1].paper;
        for (const char *previewMark : {"punchdots", "datedots"})
            plan.values.set(previewMark, false);
        const QImage previewed = renderPage(runLayout(*installation, plan), {1100, 850});
        const QImage printed = pdf.image(number, previewed.size());
        EXPECT_LT(worstDifference(previewed, printed), sameLook);
        for (const QColor &color : colors)
            EXPECT_TRUE(shows(printed, color)) << color.name();
        EXPECT_FALSE(shows(printed, off));
    }
}

TEST_F(WallThemeEditor, TheSampleImprintOpensTheImprintDialogWhoseChangesStay)
{
    const QPoint onImprint(150, 268);
    const QColor logoColor(200, 0, 200);
    const QString logo = writePlainPicture("logo.png", logoColor);
    prepare(september, [](Page &page) { page.imprint = {Imprint::Kind::Text, {"Old line"}}; });

    inModal([&] { click(designer(), "editFonts"); }, editorWindow,
            [&](QWidget &editor) {
                EXPECT_EQ(textOf(editor, "themeName"), "Tuxedo");
                QWidget &datePage = *editor.findChildren<QWidget *>("sample").last();
                inModal([&] { clickAt(datePage, onImprint); }, imprintWindow,
                        [&](QWidget &dialog) {
                            openTab(dialog, "Sep");
                            EXPECT_EQ(textOf(dialog, "line1"), "Old line");
                            type(dialog, "line1", "Garden Club");
                            // One path for two browse clicks: the logo takes it and the image gets
                            // none, so the stored imprint below names a single file.
                            desktop.paths = {logo};
                            click(dialog, "logoBrowse");
                            click(dialog, "imageBrowse"); // cancelled
                            EXPECT_TRUE(shows(control(dialog, "logo").grab().toImage(), logoColor));
                            EXPECT_TRUE(fitsSmallScreen(dialog));
                            screenshot(dialog, imprintWindow);
                            click(dialog, "CLOSE");
                        });
                EXPECT_TRUE(shows(datePage.grab().toImage(), logoColor));
                screenshot(editor, "templateselector-wall");
            });

    EXPECT_EQ(textOf(designer(), "imprintLine1"), "Garden Club");
    // The edit has to outlast both the change of page and the closing of the designer; pages other
    // than September must still hold an empty Imprint.
    openTab(designer(), "Oct");
    closeDesigner();
    for (const Page &stored : pages().all("Family")) {
        const Imprint edited{Imprint::Kind::Text, {"Garden Club"}, "..\\logo.png"};
        EXPECT_TRUE(stored.imprint == (stored.number == september ? edited : Imprint())) << stored.number;
    }
}

TEST_F(WallThemeEditor, WithNoneTheImprintDialogStillEditsJanuaryAndTakesDroppedPictures)
{
    {
        // Here months is hidden after a click on None, for "Family" below without one. With no
        // month to choose, edits go to page 1.
        ImprintDialog other(*installation, "Family 2");
        showWindow(other);
        click(other, "None");
        EXPECT_FALSE(control(other, "months").isVisible());
    }
    ImprintDialog dialog(*installation, "Family");
    showWindow(dialog);
    EXPECT_FALSE(control(dialog, "months").isVisible());
    type(dialog, "line4", "Since 1968");

    const QString logo = writePlainPicture("logo.png", Qt::red);
    // The refused file comes second, so the final check also shows that a refused drop leaves the
    // earlier picture in place.
    for (const QString &file : {logo, installation.root() + "/data/days.dbf"}) {
        // The events keep only a pointer to data, so it has to live until both have been sent.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QDropEvent drop({5, 5}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&control(dialog, "image"), &enter);
        QApplication::sendEvent(&control(dialog, "image"), &drop);
    }
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(HasText("days.dbf")));
    EXPECT_TRUE(page(1).imprint == (Imprint{.lines = {"", "", "", "Since 1968"}, .picture = "..\\logo.png"}));

    // Once months can be chosen, the empty line in February shows that January's text was not
    // copied there.
    click(dialog, "As Defined Below");
    openTab(dialog, "Feb");
    EXPECT_EQ(textOf(dialog, "line4"), "");
}

} // namespace
} // namespace tovalin::test
