/*
 * Builds order files from a test installation and looks into the finished PDFs for their pages,
 * texts, photos and fonts. The table of orders drives the parameterised tests: each Place ties a
 * row of the project to the file page where it must come out, and previewOf draws the same row as
 * a preview to compare with. The remaining tests cover scripts and styles, placeholders, failed
 * builds and the picture made for a theme. A test adds its project first, then changes rows, and
 * only then calls write.
 */
#include "printing/orderfile.h"

#include "common/data/projectfiles.h"
#include "platform/core/files.h"
#include "platform/imaging/picturefile.h"
#include "platform/report/pageimage.h"
#include "printing/pages.h"
#include "printing/themepicture.h"
#include "support/folders.h"
#include "support/installation/testinstallation.h"
#include "support/matchers.h"
#include "support/pdf.h"

#include <QDir>

namespace tovalin::test {

namespace {

const QString password = "sesame";

class OrderFile : public testing::Test
{
protected:
    // An order is refused while the password is empty, so each test starts with one set.
    OrderFile() { setPassword(password); }

    void setPassword(const QString &text)
    {
        installation->service().update([&](Service &service) { service.pdfPassword = text; });
    }

    /// Adds the project "Trip", starting in November 2027. Each page has a photo of its own in the first
    /// slot, and the caption "Caption<page>."; everything else is a placeholder.
    void addTrip(const Product &product)
    {
        const QStringList photos = realPhotos();
        installation.addProject(product.id, "Trip", {11, 2027});
        installation->pages(product).updateAll("Trip", [&](Page &page) {
            page.pictures[0] = ProjectFiles(product, "Trip").slotPicture(page.number, 1);
            // The full stop keeps page 1 apart from page 11: "Caption1." does not occur in
            // "Caption11.".
            page.texts[Page::caption] = QString("Caption%1.").arg(page.number);
            // There may be fewer photos than pages, so the remainder picks one again. The
            // requested width, such as 311 for page 11, differs from page to page. The slot name
            // must be set before this point, since the file is saved under it.
            saveJpeg(loadPicture(photos[page.number % photos.size()], {300 + page.number, 300}),
                     installation->resolve(page.pictures[0]), Compression());
        });
    }

    // The blanks around the number must not reach the file name, which is expected to begin with
    // "4711.".
    QString write(OrderKind kind) { return writeOrderFile(*installation, kind, "Trip", " 4711 "); }

    TestInstallation installation;
};

/// Where the page of a row lies in the file.
struct Place {
    // The page number within the project: 0 is the front cover, and 1 to 12 are the calendar
    // months of a wall calendar or CD case. inFile counts the PDF's pages from 1.
    int row;
    int inFile;
    Side side = Side::Picture;
};

struct Order {
    const char *name;
    OrderKind kind;
    QString file;
    int pageCount;
    // The size of each page in points, 72 to the inch; 792 by 612 is 11 by 8.5 inches.
    QSizeF points;
    QList<Place> places;
};

// GoogleTest finds this by its name and argument type, so it has to stay in the namespace of
// Order. The test names are made from its output and may therefore hold only letters, digits and
// underscores.
void PrintTo(const Order &order, std::ostream *stream)
{
    *stream << order.name;
}

// The project starts in November, so row 11 follows the cover on page 2, with its dates on page 3.
// Each month takes two pages: January, the third, lies on 2 + 2 * 2 = 6, and October, the twelfth,
// on 2 + 11 * 2 = 24.
const QList<Place> wallPlaces{{0, 1}, {11, 2}, {11, 3, Side::Dates}, {1, 6}, {1, 7, Side::Dates}, {10, 24}};
// A blank page follows the cover here, which moves each month one page further back than in a wall
// calendar: November to 3, January to 7, October to 25.
const QList<Place> cdCasePlaces{{0, 1}, {11, 3}, {1, 7}, {1, 8, Side::Dates}, {10, 25}};

// The orders of a single page are named after their kind, the longer ones after the order number.
const Order orders[] = {
    {"Wall", OrderKind::Wall, "4711.Trip.Pdf", 27, {812.88, 632.88}, wallPlaces},
    {"CdCase", OrderKind::CdCase, "4711.Trip.Pdf", 26, {344.664, 398.664}, cdCasePlaces},
    {"Annual", OrderKind::Annual, "annual.Trip.Pdf", 1, {792, 1224}, {{0, 1}}},
    {"Card", OrderKind::Card, "Trip.card.Pdf", 1, {507.6, 363.6}, {{0, 1}}},
    {"Poster", OrderKind::Poster, "Trip.poster.Pdf", 1, {1288.8, 856.8}, {{0, 1}}},
    {"Book", OrderKind::Book, "4711.Trip.Pdf", 21, {792, 612}, {{1, 1}, {2, 2}, {20, 20}}},
    {"PosterBook", OrderKind::PosterBook, "4711.Trip.Pdf", 21, {792, 612}, {{20, 20}}},
};

class EveryOrder : public OrderFile, public testing::WithParamInterface<Order>
{
protected:
    /// The preview on the order's paper, without what only a preview shows.
    QImage previewOf(const Place &place, QSize size)
    {
        PagePlan plan = previewPlan(*installation, product.id, "Trip", place.row, place.side);
        // A poster's preview is larger than its order, so the two would not match without this.
        // 792 points become 110000 layout units.
        plan.paper = GetParam().points * layoutUnitsPerPoint;
        // An order carries none of these marks, and they would count as a difference in the
        // comparison.
        for (const char *mark : {"punchdots", "coverdots", "datedots"})
            plan.values.set(mark, false);
        plan.values.set("watermarktext", "");
        return renderPage(runLayout(*installation, plan), size);
    }

    const Product &product = Product::of(GetParam().kind);
};

} // namespace

TEST_P(EveryOrder, HoldsThePreviewedPagesInOrderBehindThePassword)
{
    const Order &order = GetParam();
    addTrip(product);
    // days[4] is the fifth of January. Products without days have no such row to change.
    if (product.hasDays)
        installation->dayTexts().update("Trip", 1, [](DayTexts &row) { row.days[4] = "Zoë skis"; });

    const QString path = write(order.kind);
    EXPECT_EQ(path, installation->folders().pdf() + u'/' + order.file);
    // Without the password the file must not open.
    EXPECT_FALSE(Pdf(path).isSound());
    const Pdf pdf(path, password);
    ASSERT_TRUE(pdf.isSound());
    // All pages of an order share one size, so one number of copies checks the count as well.
    EXPECT_EQ(pdf.pageSizes(), QList<QSizeF>(order.pageCount, order.points));
    EXPECT_FALSE(pdf.embeddedFonts().isEmpty());

    for (const Place &place : order.places) {
        SCOPED_TRACE(place.inFile);
        const QString text = pdf.text(place.inFile);
        EXPECT_THAT(text, testing::Not(HasText("Type ")));
        if (place.side == Side::Dates) {
            // Comparing the two truths checks both ways: January must have the text, and November
            // must not.
            EXPECT_EQ(text.contains("Zoë skis"), place.row == 1) << text;
            EXPECT_THAT(text, HasText(place.row == 1 ? "2028" : "2027"));
        } else {
            const Page row = installation->pages(product).get("Trip", place.row);
            // The stored JPEG has to be in the PDF byte for byte, so a photo that was compressed
            // again fails here.
            EXPECT_TRUE(pdf.jpegs(place.inFile).contains(readFile(installation->resolve(row.pictures[0]))));
            EXPECT_THAT(text, HasText(row.texts[Page::caption]));
        }
        const QImage preview = previewOf(place, {1200, 1200});
        // The PDF page is drawn at the size that the preview came out at, so the two pictures can
        // be compared.
        EXPECT_LT(worstDifference(preview, pdf.image(place.inFile, preview.size())), sameLook);
    }
}

TEST_P(EveryOrder, PrintsAnEmojiAsTextInAnOutlineFaceAndACharacterThatNoFaceHasNotAtAll)
{
    const Order &order = GetParam();
    addTrip(product);
    // Puts the text into each place that the product prints, then builds the whole order again.
    const auto printed = [&](const QString &text) {
        installation->pages(product).updateAll("Trip", [&](Page &page) {
            page.texts[Page::caption] = text;
            page.texts[Page::message] = text; // a card's
        });
        if (product.hasDays)
            installation->dayTexts().update("Trip", 1, [&](DayTexts &row) { row.days[4] = text; });
        return Pdf(write(order.kind), password);
    };
    const QString text = "Fête de Noël 🎄";
    // Characters of private use, in and beyond the first plane, which no face has.
    const QString unknown = "Fête de \uE000Noël 🎄\U000F0000";

    const Pdf pdf = printed(text);
    const QHash<QString, QString> fonts = pdf.fontTypes();
    EXPECT_EQ(fonts.value("Symbola"), "CID TrueType");
    EXPECT_THAT(fonts.values(), testing::Not(testing::Contains("Type 3")));
    QList<QImage> pictures;
    for (const Place &place : order.places) {
        // Only January's date page got the text; the other date pages have nothing to look for.
        if (place.side == Side::Picture || place.row == 1) {
            EXPECT_THAT(pdf.text(place.inFile), HasText(text)) << place.inFile;
        }
        // Taken now, because the next order is written under the same file name.
        pictures << pdf.image(place.inFile, {800, 800});
    }

    const Pdf without = printed(unknown);
    for (qsizetype i = 0; i < order.places.size(); ++i) {
        const int page = order.places[i].inFile;
        EXPECT_THAT(without.text(page), testing::Not(HasText(QChar(0xE000)))) << page;
        EXPECT_THAT(without.text(page), testing::Not(HasText("\U000F0000"))) << page;
        // Exact equality: the unknown characters may leave neither a box nor a gap behind.
        EXPECT_TRUE(without.image(page, {800, 800}) == pictures[i]) << page;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryOrder, testing::ValuesIn(orders), testing::PrintToStringParamName());

TEST_F(OrderFile, PrintsEveryScriptInEachTextOfACalendarInEveryStyle)
{
    // DejaVu Sans has Arabic letters, but DejaVu Sans Oblique and Bold Oblique have none.
    const QString greeting = "Łódź Ελλάδα Привет שלום İstanbul مرحبا 🎄";
    const Product &wall = Product::of(ProductId::Wall);
    addTrip(wall);
    // Each text begins with a word of its own, so a missing one can be told from the others that
    // hold the same greeting.
    installation->pages(wall).updateAll("Trip", [&](Page &page) {
        page.texts[Page::caption] = "Caption " + greeting;
        page.imprint = {
            .kind = Imprint::Kind::Text,
            .lines = {"Name " + greeting, "Street " + greeting, "Town " + greeting, "Motto " + greeting}};
        page.setBackCover(BackCover::Text);
    });
    installation->dayTexts().update("Trip", 1, [](DayTexts &row) { row.days[4] = "Zoë مرحبا 🎂"; });
    installation->pageTexts().update([&](PageTexts &texts) {
        texts.backCoverHeading = "Heading " + greeting;
        texts.backCoverText = "Greetings\n" + greeting;
    });
    // The pages share this theme, so one update per round restyles them all.
    const ThemeId theme =
        installation->themes().forPage(wall, installation->pages(wall).get("Trip").theme).id;

    const int styles[]{TextStyle::Normal, TextStyle::Bold, TextStyle::Italic,
                       TextStyle::Bold | TextStyle::Italic};
    for (const int style : styles) {
        SCOPED_TRACE(style);
        installation->themes().update(theme, [&](Theme &styled) {
            for (TextStyle *text : {&styled.caption, &styled.dayTexts, &styled.imprintName,
                                    &styled.imprintAddress, &styled.imprintTagline})
                text->style = style;
        });
        const Pdf pdf(write(OrderKind::Wall), password);
        // The texts lie on different pages, so the pages are joined before the search. Both sides
        // pass through readable to be compared in the same form.
        QString printed;
        for (int page = 1; page <= pdf.pageCount(); ++page)
            printed += readable(pdf.text(page));
        for (const QString &text :
             {"Caption " + greeting, "Name " + greeting, "Street " + greeting, "Motto " + greeting,
              "Heading " + greeting, "Greetings\n" + greeting, QString("Zoë مرحبا 🎂")})
            EXPECT_THAT(printed, HasText(readable(text)));
    }
}

TEST_F(OrderFile, PlaceholdersAndMissingPicturesPrintNothing)
{
    const Product &card = Product::of(ProductId::Card);
    installation.addProject(card.id, "Trip");
    // Fills each picture slot with one name, builds the card and returns its look; no text may be
    // on it either way.
    const auto pageWith = [&](const QString &picture) {
        installation->pages(card).update("Trip", 0, [&](Page &page) { page.pictures.fill(picture); });
        const Pdf pdf(write(OrderKind::Card), password);
        EXPECT_EQ(pdf.text(1), "");
        return pdf.image(1, {350, 250});
    };
    // The page with empty slots is the measure for the placeholder and for the lost file.
    const QImage empty = pageWith({});
    EXPECT_TRUE(pageWith("dragdropimage.gif") == empty);
    EXPECT_TRUE(pageWith("ProjectImages\\Gone.jpg") == empty);
}

TEST_F(OrderFile, AFailedBuildSaysWhyAndWritesNothing)
{
    // Hidden files count too, so a half-written or temporary file left behind would be noticed.
    const auto expectFailure = [&](OrderKind kind, const QString &reason) {
        EXPECT_THAT([&] { write(kind); }, FailsNaming(reason));
        EXPECT_EQ(QDir(installation->folders().pdf()).entryList(QDir::Files | QDir::Hidden), QStringList());
    };
    const auto pages = [&](ProductId id) { return installation->pages(Product::of(id)); };
    // Nothing has been added yet, so the error names the missing project.
    expectFailure(OrderKind::Card, "Trip");

    installation.addProject(ProductId::Book, "Trip");
    pages(ProductId::Book).update("Trip", 17, [](Page &page) { page.layout = "E5"; });
    expectFailure(OrderKind::Book, "Page 17");
    removeProjectRows(*installation, "Trip");

    installation.addProject(ProductId::Wall, "Trip");
    // Used in a file name, this number would lead out of the PDF folder. write has a fixed number,
    // hence the direct call.
    EXPECT_THAT([&] { writeOrderFile(*installation, OrderKind::Wall, "Trip", "../1"); }, FailsNaming("../1"));
    // The notes page is the last of a wall order, and even a fault there must leave no file.
    removeFile(installation->resolve("CreateNotesPage.layout"));
    expectFailure(OrderKind::Wall, "CreateNotesPage.layout");
    // The layout is still gone, so the password has to be checked before it.
    setPassword({});
    expectFailure(OrderKind::Wall, "PDF password");
}

TEST(ThemePicture, IsTheChosenPictureUnderTheThemesOwnName)
{
    TestInstallation installation;
    const QString chosen = installation.root() + "/chosen.png";
    QImage green(40, 40, QImage::Format_RGB32);
    green.fill(Qt::green);
    ASSERT_TRUE(green.save(chosen));

    const Theme theme{
        .name = " My Lawn ", .background = Theme::Background::Picture, .backgroundPicture = chosen};
    // The name loses its outer blanks and capitals. The result uses a backslash, while the file is
    // found under a plain slash below.
    EXPECT_EQ(writeThemePicture(*installation, theme), "designs\\my lawn.jpg");
    const QImage picture = loadPicture(installation->folders().sources() + "/designs/my lawn.jpg");
    // The green is stretched to whatever size was written, and the tolerance allows for the losses
    // of JPEG.
    EXPECT_LT(worstDifference(picture, green.scaled(picture.size())), sameLook);
}

} // namespace tovalin::test
