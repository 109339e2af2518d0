/*
 * Writes sheets to PDF files with writePdf and reads them back to check encryption, text, fonts,
 * pictures and look. Sheets built from label, picture and pageOf go to a path in a temporary
 * folder, which Pdf then opens; its page numbers start at 1, while the lists of sheets start at 0.
 * Layout units are ten-thousandths of an inch, so one unit is 0.0072 points, the measure in which
 * the PDF reports sizes and places. Comparisons with the screen draw the same sheet with
 * renderPage. The last test provokes failures and checks that they leave the old file alone.
 */
#include "platform/report/pdffile.h"

#include "platform/core/files.h"
#include "platform/imaging/picturefile.h"
#include "platform/report/pageimage.h"
#include "samplepages.h"
#include "support/folders.h"
#include "support/fulldisk.h"
#include "support/matchers.h"
#include "support/pdf.h"
#include "support/programs.h"

#include <QColorSpace>
#include <QDir>
#include <QTemporaryDir>

#include <ranges>

namespace tovalin::test {
namespace {

using testing::ElementsAre;

// Input pictures and written PDFs have separate folders, because one test lists all input files
// and another expects order.pdf to be the sole file in the output folder.
class PdfFile : public testing::Test
{
protected:
    static QImage photo(int number) { return loadPicture(realPhotos()[number], {800, 800}); }

    // The number is also the file's name, so a second call with the same number overwrites the
    // file. The result is a copy, which a test may damage without touching the real photo.
    QString photoFile(int number) const
    {
        const QString file = inputs.filePath(QString("%1.jpg").arg(number));
        saveJpeg(photo(number), file, Compression());
        return file;
    }

    // Renders the sheet first and asks the PDF for an image of exactly that size, so that the two
    // images match in size. The number is the PDF's page, counted from 1, and must belong to the
    // same sheet.
    static double differenceFromScreen(const Pdf &pdf, int number, const Sheet &page)
    {
        const QImage screen = renderPage(page, {800, 800});
        return worstDifference(screen, pdf.image(number, screen.size()));
    }

    QTemporaryDir inputs;
    QTemporaryDir output;
    // Initialised from output, so it must stay declared after it.
    QString path = output.filePath("order.pdf");
};

TEST_F(PdfFile, OpensOnlyWithItsPasswordAndHasExactPapers)
{
    const Sheet page = pageOf({label("Secret", {0, 0, 50000, 10000})});
    Sheet card = page;
    // Gives the copy a paper of its own, while the first sheet sets none and comes out at its
    // layout's size.
    card.paper = {50500, 70800};
    writePdf(path, {page, card}, {.password = "sésame"});

    EXPECT_TRUE(Pdf(path, "sésame").isSound());
    EXPECT_FALSE(Pdf(path).isSound());
    // Differs from the password in one accent alone, so an accent lost on the way would show here.
    EXPECT_FALSE(Pdf(path, "sesame").isSound());
    EXPECT_THAT(outputOf("qpdf", {"--password=sésame", "--show-encryption", path}), HasText("AESv3"));
    // Points from layout units: 112900 * 0.0072 = 812.88 and 87900 * 0.0072 = 632.88. The card's
    // 50500 by 70800 give 363.6 by 509.76.
    EXPECT_THAT(Pdf(path, "sésame").pageSizes(), ElementsAre(QSizeF(812.88, 632.88), QSizeF(363.6, 509.76)));
}

TEST_F(PdfFile, KeepsTextAsTextInEmbeddedFonts)
{
    LayoutObject heading = label("Zoë's first office day", {0, 0, 50000, 10000});
    heading.fontface = "Arial";
    heading.fontstyle = 1;
    LayoutObject note = label("Привет, 5 €", {60000, 70000, 50000, 10000});
    note.fontface = "Times New Roman";
    // A font may draw the f and i of "first" as one glyph; the text read back must still hold both
    // letters.
    LayoutObject ligatures = label("first vacation", {0, 80000, 50000, 5000});
    ligatures.fontface = "Lato";
    writePdf(path, {pageOf({heading, note, ligatures})});

    const Pdf pdf(path);
    EXPECT_EQ(pdf.text(1), "Zoë's first office day Привет, 5 € first vacation");
    // The note's box starts at 60000, 70000 units, which is 432, 504 points, and so lies within
    // this rectangle from 400, 300 to 800, 600. The other two boxes end 360 points from the left.
    EXPECT_EQ(pdf.text(1, {400, 300, 400, 300}), "Привет, 5 €");
    EXPECT_THAT(pdf.embeddedFonts(),
                testing::UnorderedElementsAre("LiberationSans-Bold", "LiberationSerif", "Lato-Regular"));
}

TEST_F(PdfFile, KeepsEmojiAsTextEachInItsOwnOutlines)
{
    // Alike in size, several to a face, and in faces of their own for bold and italic letters.
    const QString emoji = "🎄🎁⛄🦄 😀😃 🎅";
    LayoutObject regular = label("Noël " + emoji, {0, 0, 80000, 10000});
    regular.fontface = "Lato";
    LayoutObject bold = label("Noël " + emoji, {0, 20000, 80000, 10000});
    bold.fontface = "Liberation Serif";
    bold.fontstyle = 3;
    writePdf(path, {pageOf({regular, bold})});

    const Pdf pdf(path);
    // Both %1 marks are filled by the one arg, as the two lines hold the same emoji.
    EXPECT_EQ(pdf.text(1), QString("Noël %1 Noël %1").arg(emoji));
    EXPECT_EQ(pdf.fontTypes().value("Symbola"), "CID TrueType");
}

TEST_F(PdfFile, DrawsEmojiAsPicturesAtThePrintsResolutionAndKeepsTheirCharactersAsText)
{
    // A skin tone, a flag, a family joined by joiners and a keycap, in a bold italic line and in a right to
    // left one.
    const QString emoji = "👍🏽 🇩🇪 👨‍👩‍👧‍👦 #️⃣";
    LayoutObject line = label("Noël " + emoji, {0, 0, 80000, 10000}, 24);
    line.fontface = "Liberation Sans";
    line.fontstyle = 3;
    LayoutObject hebrew = label("שלום 👨‍👩‍👧‍👦", {0, 20000, 80000, 10000}, 24);
    writePdf(path, {pageOf({line, hebrew})});

    const Pdf pdf(path);
    // The first line's box is 10000 units high, or 72 points, so this rectangle leaves out the
    // Hebrew line, which starts at 20000 units, or 144 points.
    EXPECT_EQ(pdf.text(1, {0, 0, 800, 72}), "Noël " + emoji);
    // Poppler puts blanks between the letters of a line that runs from right to left.
    EXPECT_EQ(readable(pdf.text(1, {0, 144, 800, 72})), readable("שלום 👨‍👩‍👧‍👦"));
    EXPECT_FALSE(pdf.fontTypes().contains("NotoColorEmoji")) << "a face of pictures holds no text";

    // One picture for each emoji, the family's twice, each at 300 pixels to the inch or more.
    const QList<QByteArray> pictures = pdf.jpegs(1);
    ASSERT_EQ(pictures.size(), 5);
    QHash<QString, QRectF> words;
    // A later word replaces an equal earlier one, so the family keeps one place. The lookups below
    // use the thumb and the flag, which occur once each.
    for (const auto &[word, place] : pdf.words(1))
        words.insert(word, place);
    // Widths of words are in points: a thumb 24 points wide needs 24 / 72 * 300 = 100 pixels. Its
    // width is the measure for all five pictures.
    for (const QByteArray &picture : pictures)
        EXPECT_GE(QImage::fromData(picture).width(), words.value("👍🏽").width() / 72 * 300);

    // In their colours: the thumb's medium skin tone and the flag's red and gold.
    const QImage page = pdf.image(1, (pdf.pageSizes().front() * 2).toSize());
    const auto shown = [&](const QString &word) {
        const QRectF place = words.value(word);
        return page.copy(QRectF(place.topLeft() * 2, place.size() * 2).toAlignedRect());
    };
    // Looks for a single pixel whose hue lies in the range, both ends included. The limits on
    // saturation and value pass over grey, pale and dark pixels, whose hue says little about the
    // colour seen.
    const auto holds = [](const QImage &image, int fromHue, int toHue) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.hsvSaturation() > 80 && pixel.value() > 150 && pixel.hsvHue() >= fromHue
                    && pixel.hsvHue() <= toHue)
                    return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(holds(shown("👍🏽"), 15, 35));
    EXPECT_TRUE(holds(shown("🇩🇪"), 0, 5));
    EXPECT_TRUE(holds(shown("🇩🇪"), 42, 55));
}

TEST_F(PdfFile, DrawsEmojiSideBySideEachAsOnePicture)
{
    // Qt parts the two letters of a flag that follows a family.
    const QString pairs[]{"👨‍👩‍👧‍👦🇩🇪", "🇩🇪🇫🇷", "👍🏽🇩🇪",
                          "🇩🇪👨‍👩‍👧‍👦"};
    for (const QString &pair : pairs) {
        SCOPED_TRACE(pair.toStdString());
        writePdf(path, {pageOf({label("Zoë " + pair, {0, 0, 80000, 10000}, 24)})});
        const Pdf pdf(path);
        EXPECT_EQ(pdf.text(1), "Zoë " + pair);
        // One picture would mean that the neighbours were merged, and more than two that an emoji
        // was drawn in pieces.
        EXPECT_EQ(pdf.jpegs(1).size(), 2);
    }
}

TEST_F(PdfFile, SlantsALetterOfItalicsThatOnlyAnUprightFaceHas)
{
    // DejaVu Sans and DejaVu Sans Bold have Arabic letters, but their oblique faces have none.
    const QString word = "مرحبا";
    QList<Sheet> pages;
    // Upright and italic, then bold and bold italic, so that pages 1 and 2 differ in the slant
    // alone, as do pages 3 and 4.
    for (const int style : {0, 2, 1, 3}) {
        LayoutObject greeting = label(word, {10000, 10000, 50000, 20000}, 72);
        greeting.fontface = "Liberation Sans";
        greeting.fontstyle = style;
        pages << pageOf({greeting});
    }
    writePdf(path, pages);

    const Pdf pdf(path);
    // How far right of the ink of the word's lower half that of its upper half lies, in pixels.
    const auto lean = [&](int page) {
        // The sheet at 100 pixels to the inch: 112900 by 87900 units are 11.29 by 8.79 inches.
        const QImage image = pdf.image(page, {1129, 879}).convertToFormat(QImage::Format_Grayscale8);
        QList<QPoint> ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 128)
                    ink << QPoint(x, y);
            }
        }
        // Rows count downwards, so points above the middle of this range form the word's upper
        // half. The range comes from the ink, not from the image, so the word's place on the page
        // does not matter.
        const auto [top, bottom] = std::ranges::minmax(ink | std::views::transform(&QPoint::y));
        const auto middleOf = [&](bool upper) {
            double sum = 0;
            int count = 0;
            for (const QPoint &point : std::as_const(ink)) {
                if ((point.y() < (top + bottom) / 2) == upper) {
                    sum += point.x();
                    ++count;
                }
            }
            // A half without ink gives 0 instead of a division by zero.
            return sum / std::max(1, count);
        };
        return middleOf(true) - middleOf(false);
    };
    for (int page = 1; page <= 4; ++page)
        EXPECT_EQ(readable(pdf.text(page)), word) << page;
    // Compares with the upright page rather than with zero, because the shapes of the letters
    // alone can give the two halves different middles.
    EXPECT_GT(lean(2), lean(1) + 3);
    EXPECT_GT(lean(4), lean(3) + 3);
}

TEST_F(PdfFile, HoldsJpegsByteForByteAndEachOnce)
{
    const QString camera = realPhotos().first();
    const QString own = photoFile(1);
    // Ten pages share one photo and the fourth gets a second one, so storing the photo once for
    // each page would break the size limit below.
    QList<Sheet> pages(10, pageOf({picture(camera, {0, 0, 50000, 50000})}));
    pages[3].layout.objects << picture(own, {60000, 0, 20000, 50000});
    writePdf(path, pages, {.password = "secret"});

    // Page 4 is pages[3], the one page with both photos. Equal bytes show that neither file was
    // decoded and compressed anew.
    EXPECT_TRUE(Pdf(path, "secret").jpegs(4) == QList({readFile(camera), readFile(own)}));
    EXPECT_LT(QFileInfo(path).size(), QFileInfo(camera).size() + QFileInfo(own).size() + 20'000);
}

TEST_F(PdfFile, LooksLikeThePreview)
{
    LayoutObject rounded = picture(photoFile(1), {8000, 8000, 40000, 50000});
    rounded.radius = 4000;
    rounded.rotation = -5;
    rounded.opacity = 0.8;
    LayoutObject caption = label("A day at the lake", {8000, 70000, 96000, 10000}, 36);
    caption.pen = Qt::white;
    caption.platewhen = "1";
    Sheet page = pageOf({
        picture(photoFile(0), {QPointF(), samplePaper}),
        rounded,
        {.objtype = ObjectType::Rectangle,
         .box = {56000, 8000, 48000, 50000},
         .outlined = true,
         .opacity = 0.85},
        {.objtype = ObjectType::Line, .box = {58000, 12000, 44000, 0}, .pen = Qt::red, .pensize = 4},
        label(QString("Wavy words wrap at the very same places. ").repeated(12),
              {58000, 14000, 44000, 42000}),
        caption,
    });
    // The paper is 2900 units narrower and 2100 higher than the layout, so screen and PDF must
    // also agree on how a layout sits on paper of another shape.
    page.paper = {110000, 90000};
    writePdf(path, {page});

    EXPECT_LT(differenceFromScreen(Pdf(path), 1, page), sameLook);
    // Changes the sheet but not the PDF. One other word in the caption must exceed sameLook, or
    // the check before it would prove little.
    page.layout.objects.last().expr = R"("A day at the sea")";
    EXPECT_GT(differenceFromScreen(Pdf(path), 1, page), sameLook);
}

TEST_F(PdfFile, ShowsEveryKindOfPictureAsTheScreenDoes)
{
    const auto file = [&](const char *name) { return inputs.filePath(name); };
    QImage translucent = photo(0).convertToFormat(QImage::Format_ARGB32);
    // The second photo's brightness becomes the first one's alpha, which gives many degrees of
    // transparency. An alpha channel must have the image's own size, hence the scaling.
    translucent.setAlphaChannel(photo(1).scaled(translucent.size()));
    translucent.save(file("translucent.png"));
    photo(0).convertToFormat(QImage::Format_Grayscale8).save(file("grey.jpg"));
    QImage profiled = photo(0);
    // Labels the pixels with another colour space without converting them, so ignoring the profile
    // would show other colours than applying it.
    profiled.setColorSpace(QColorSpace::SRgbLinear);
    profiled.save(file("profiled.jpg"));
    // Makes a CMYK photo and one whose Exif data asks for a turn while its pixels stay as they
    // were.
    const char *script = "import sys; from PIL import Image; photo = Image.open(sys.argv[1])\n"
                         "photo.convert('CMYK').save(sys.argv[2])\n"
                         "exif = Image.Exif(); exif[274] = 6; photo.save(sys.argv[3], exif=exif)";
    outputOf(python, {"-c", script, photoFile(0), file("cmyk.jpg"), file("turned.jpg")});

    const QFileInfoList files = QDir(inputs.path()).entryInfoList(QDir::Files);
    // The plain 0.jpg that the script reads is one of the six. The count catches a picture that
    // failed to save, since the results of save are not looked at.
    ASSERT_EQ(files.size(), 6);
    for (const QFileInfo &input : files) {
        const Sheet page = pageOf({picture(input.filePath(), {10000, 10000, 90000, 60000})});
        writePdf(path, {page});
        EXPECT_LT(differenceFromScreen(Pdf(path), 1, page), sameLook) << input.fileName();
    }
}

TEST_F(PdfFile, AFailureNamesItsCauseAndLeavesTheOldFileAlone)
{
    const QString photo = photoFile(0);
    const QList<Sheet> pages{pageOf({picture(photo, {0, 0, 50000, 50000})})};
    writePdf(path, pages, {.password = "secret"});
    // Measured on a whole PDF of the same pages before "old" replaces it. A disk with this much
    // room fills up within the last 200 bytes, and one with half of it midway.
    const qint64 allButTheEnd = QFile(path).size() - 200;
    writeFile(path, "old");

    const QString nowhere = output.filePath("missing/order.pdf");
    EXPECT_THAT([&] { writePdf(nowhere, pages); }, FailsNaming(nowhere));
    for (const qint64 room : {allButTheEnd / 2, allButTheEnd}) {
        const FullDisk fullDisk(room);
        EXPECT_THAT([&] { writePdf(path, pages, {.password = "secret"}); }, FailsNaming(path));
    }
    const Sheet unfilled = pageOf({{.objtype = ObjectType::Field, .expr = "card.title"}});
    EXPECT_THAT([&] { writePdf(path, {unfilled}); }, FailsNaming("card.title"));
    // Cuts the photo after the rounds with a full disk, which need pages that could otherwise be
    // written.
    writeFile(photo, readFile(photo).chopped(5000));
    EXPECT_THAT([&] { writePdf(path, pages, {.password = "secret"}); }, FailsNaming(photo));

    // Hidden files are listed too, so a temporary file left behind by one of the failures would
    // show.
    EXPECT_THAT(QDir(output.path()).entryList(QDir::Files | QDir::Hidden), ElementsAre("order.pdf"));
    EXPECT_EQ(readFile(path), "old");
}

} // namespace
} // namespace tovalin::test
