#include "cardposter/carddesigner.h"
#include "cardposter/posterdesigner.h"
#include "cdcasecal/cdcasedesigner.h"
#include "common/data/lengths.h"
#include "common/designer/canvas/captionbox.h"
#include "dates/editdates.h"
#include "photobook/bookdesigner.h"
#include "printing/orderfile.h"
#include "shell/projects/calendarwizards.h"
#include "support/driving/designers.h"
#include "support/driving/windowtest.h"
#include "support/images.h"
#include "support/matchers.h"
#include "support/pdf.h"
#include "wallcal/extrapages/backcovereditor.h"
#include "wallcal/imprintdialog.h"
#include "wallcal/walldesigner.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>

using namespace testing;

namespace tovalin::test {
namespace {

/// A box in which a text is typed onto a page.
struct TextBox {
    const char *name;
    ProductId product;
    OrderKind order;
    Opener open;
    QString page; ///< the tab of its page; none for a product of one page
    QString box;
    int text; ///< where the page's row keeps what it holds
    bool multiLine = false;
    QString layout; ///< to choose first; none for the one that the page has
    /// The size of its letters, large enough for a test to measure them on screen where they show as printed.
    int pointSize = 16;
};

void PrintTo(const TextBox &box, std::ostream *stream)
{
    *stream << box.name;
}

// clang-format off
const TextBox multiLineBoxes[]{
    // The layout whose title has most room above the message: a title keeps clear of the message panel.
    {"CardTitle", ProductId::Card, OrderKind::Card, opened<CardDesigner>, {}, "title", Page::caption, true, "E6"},
    {"CardMessage", ProductId::Card, OrderKind::Card, opened<CardDesigner>, {}, "message", Page::message, true},
    {"BookCaption", ProductId::Book, OrderKind::Book, opened<BookDesigner>, "2", "caption1", Page::caption, true},
    {"PosterText", ProductId::Poster, OrderKind::Poster, opened<PosterDesigner>, {}, "caption", Page::caption, true,
     "A7"},
};

const TextBox boxes[]{
    multiLineBoxes[0],
    multiLineBoxes[1],
    {"PosterCaption", ProductId::Poster, OrderKind::Poster, opened<PosterDesigner>, {}, "caption", Page::caption,
     false, {}, 48},
    multiLineBoxes[2],
    {"WallCaption", ProductId::Wall, OrderKind::Wall, opened<WallDesigner>, "Mar", "caption", Page::caption},
};
// clang-format on

/// Also the poster's text of many lines, whose small letters a test of the boxes above cannot measure.
std::vector<TextBox> everyBox()
{
    std::vector<TextBox> every(std::begin(boxes), std::end(boxes));
    every.push_back(multiLineBoxes[3]);
    return every;
}

/// Around the rightmost letter: the ink right of the last blank columns that the text's ink has.
QRect lastLetter(const QImage &image)
{
    const QRect text = inkOf(image);
    for (int x = text.right(); x > text.left(); --x) {
        if (inkOf(image.copy(x - 2, 0, 2, image.height())).isEmpty())
            return inkOf(image, x);
    }
    return text;
}

/// The share of the pixels of `area` that are black.
double coverage(const QImage &image, const QRect &area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < darkestInk;
    }
    return double(dark) / std::max(1, area.width() * area.height());
}

/// Whether some pixel has a bright colour, as a coloured emoji picture has, and no letter of a box's ink.
bool isColored(const QImage &image)
{
    constexpr int inkSaturation = 128;
    constexpr int dark = 64;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.hsvSaturation() > inkSaturation && pixel.value() > dark)
                return true;
        }
    }
    return false;
}

/// Each word of the page that Poppler reads, and whether the page has ink where it reads it: dark letters,
/// or a coloured picture.
QList<std::pair<QString, bool>> inkOfWords(const Pdf &pdf, int page)
{
    constexpr double pixelsPerPoint = 1.5;
    const QImage image = pdf.image(page, (pdf.pageSizes().at(page - 1) * pixelsPerPoint).toSize());
    QList<std::pair<QString, bool>> words;
    for (const auto &[word, place] : pdf.words(page)) {
        const QRect letters =
            QRectF(place.topLeft() * pixelsPerPoint, place.size() * pixelsPerPoint).toAlignedRect();
        const QImage part = image.copy(letters);
        words.append({word, !inkOf(part).isEmpty() || isColored(part)});
    }
    return words;
}

/// Whether a word of the page that begins with `part` has ink.
bool hasInk(const Pdf &pdf, int page, const QString &part)
{
    return std::ranges::any_of(inkOfWords(pdf, page),
                               [&](const auto &word) { return word.first.startsWith(part) && word.second; });
}

/// The first page of the file whose text holds `part`.
int pageHolding(const Pdf &pdf, const QString &part)
{
    int page = 1;
    while (page < pdf.pageCount() && !pdf.text(page).contains(part))
        ++page;
    return page;
}

class ATextBox : public WindowTest, public WithParamInterface<TextBox>
{
protected:
    void SetUp() override
    {
        addInk("Ink", TextStyle::Normal);
        installation.addProject(GetParam().product, "Family");
    }

    /// A theme of black letters on white in the style.
    void addInk(const QString &name, int style)
    {
        const TextStyle ink{"Liberation Sans", GetParam().pointSize, style, Qt::black};
        installation->themes().add({.name = name,
                                    .backgroundColor = Qt::white,
                                    .messageBoxColor = Qt::white,
                                    .caption = ink,
                                    .cardTitle = ink,
                                    .cardMessage = ink,
                                    .bookText = ink,
                                    .posterText = ink});
    }

    QWidget &open()
    {
        m_designer = GetParam().open(*installation, "Family");
        showWindow(*m_designer);
        if (!GetParam().page.isEmpty())
            openTab(*m_designer, GetParam().page);
        if (!GetParam().layout.isEmpty())
            chooseLayout(*m_designer, GetParam().layout);
        chooseTheme(*m_designer, "Ink");
        return box();
    }

    void close()
    {
        m_designer->close();
        m_designer.reset();
    }

    QWidget &box() { return control(*m_designer, GetParam().box); }
    QTextEdit &edit() { return control<QTextEdit>(*m_designer, GetParam().box); }
    QWidget &designer() { return *m_designer; }

    Pdf ordered()
    {
        installation->service().update([](Service &service) { service.pdfPassword = "sesame"; });
        return Pdf(writeOrderFile(*installation, GetParam().order, "Family", "1"), "sesame");
    }

    /// Whether the box shows every line of its text whole.
    void expectWhole()
    {
        settle();
        EXPECT_EQ(edit().verticalScrollBar()->value(), 0);
        EXPECT_LE(shownLinesOf(edit()).bottom(), edit().viewport()->height());
    }

    void leave() { clickAt(control(*m_designer, "stage"), {2, 2}); }

    void typeAndLeave(const QString &text)
    {
        type(*box().parentWidget(), GetParam().box, text);
        leave();
    }

    /// The box as the page shows it.
    QImage shown()
    {
        settle();
        return box().parentWidget()->grab(box().geometry()).toImage();
    }

    /// The stored text of the box, and the row that holds it.
    std::pair<QString, int> stored(const QString &text)
    {
        for (const Page &page : installation->pages(Product::of(GetParam().product)).all("Family")) {
            if (page.texts.at(GetParam().text).startsWith(text.left(4)))
                return {page.texts.at(GetParam().text), page.number};
        }
        return {};
    }

    void TearDown() override { m_designer.reset(); }

private:
    std::unique_ptr<QDialog> m_designer;
};

TEST_P(ATextBox, ShowsAnEmojiFromAFaceThatHasItAndNothingForACharacterThatNoFaceHas)
{
    const QString plain = "Fête de Noël";
    const QString emoji = "Fête de Noël 🎄";
    // Characters of private use, in and beyond the first plane, which no face has.
    const QString unknown = "Fête de \uE000Noël\U000F0000";
    open();
    typeAndLeave(plain);
    const QImage plainLook = shown();
    const int letterHeight = inkOf(plainLook).height();
    ASSERT_GT(letterHeight, 8);

    typeAndLeave(emoji);
    const QImage emojiLook = shown();
    // The face of the emoji makes the line taller, so in a box that is only just tall enough for the letters
    // the text shrinks, as in print.
    const QRect tree = lastLetter(emojiLook);
    const double shrunk =
        double(inkOf(emojiLook.copy(0, 0, tree.left(), emojiLook.height())).height()) / letterHeight;
    EXPECT_GT(inkOf(emojiLook).width(), (inkOf(plainLook).width() + letterHeight) * shrunk);
    // A tree, and not the outline of an empty box, whose middle would be blank.
    EXPECT_GE(tree.width(), letterHeight * 0.6);
    EXPECT_GE(tree.height(), letterHeight * 0.8);
    const QRect middle =
        tree - QMargins(tree.width() / 3, tree.height() / 3, tree.width() / 3, tree.height() / 3);
    EXPECT_GT(coverage(emojiLook, middle), 0.5);
    EXPECT_EQ(stored(emoji).first, emoji);

    typeAndLeave(unknown);
    EXPECT_TRUE(shown() == plainLook) << "typed";
    EXPECT_EQ(stored(plain).first, plain);

    // A text that holds such a character already keeps it, unless it is edited.
    const int row = stored(plain).second;
    close();
    installation->pages(Product::of(GetParam().product)).update("Family", row, [&](Page &page) {
        page.texts.at(GetParam().text) = unknown;
    });
    click(open());
    leave();
    EXPECT_TRUE(shown() == plainLook) << "stored";
    close();
    EXPECT_EQ(stored(unknown).first, unknown);
}

INSTANTIATE_TEST_SUITE_P(Products, ATextBox, ValuesIn(boxes), PrintToStringParamName());

using EveryTextBox = ATextBox;

TEST_P(EveryTextBox, PrintsEveryCharacterThatItShowsInEveryStyleOnTheLinesThatItShows)
{
    // DejaVu Sans has Arabic letters, but DejaVu Sans Oblique and Bold Oblique have none.
    const QStringList lines{"Merry Christmas 🎄", "Łódź Ελλάδα 🎂", "Привет שלום", "İstanbul مرحبا ⛄"};
    const QString text = lines.join(GetParam().multiLine ? u'\n' : u' ');
    const std::pair<const char *, int> styles[]{{"Ink", TextStyle::Normal},
                                                {"Ink Bold", TextStyle::Bold},
                                                {"Ink Italic", TextStyle::Italic},
                                                {"Ink Bold Italic", TextStyle::Bold | TextStyle::Italic}};
    for (const auto &[name, style] : styles) {
        if (style != TextStyle::Normal)
            addInk(name, style);
    }
    open();
    typeAndLeave(text);
    EXPECT_EQ(stored(text).first, text);

    for (const auto &[name, style] : styles) {
        SCOPED_TRACE(name);
        chooseTheme(designer(), name);
        leave();
        EXPECT_EQ(edit().toPlainText(), text);
        expectWhole();
        const QStringList shown = linesOf(designer(), GetParam().box);

        const Pdf pdf = ordered();
        const int page = pageHolding(pdf, "Merry");
        EXPECT_THAT(readable(pdf.text(page)), HasText(readable(text)));
        for (const auto &[word, inked] : inkOfWords(pdf, page))
            EXPECT_TRUE(inked) << word.toStdString();
        if (GetParam().multiLine) {
            EXPECT_EQ(shown.size(), lines.size());
        }
    }
}

/// A skin tone, a flag and a family of four joined by joiners: three pictures in their colours.
const QString emojiLine = "👍🏽 🇩🇪 👨‍👩‍👧‍👦";

/// What an image shows of `emojiLine`: how many pictures stand apart from left to right, and whether the
/// thumb's skin tone, the flag's red and its gold show among them.
struct EmojiPictures {
    int count = 0;
    bool skinTone = false;
    bool red = false;
    bool gold = false;
    bool operator==(const EmojiPictures &) const = default;
};

std::ostream &operator<<(std::ostream &stream, const EmojiPictures &pictures)
{
    return stream << pictures.count << " pictures, skin tone " << pictures.skinTone << ", red "
                  << pictures.red << ", gold " << pictures.gold;
}

/// A line that runs across all of the image, such as one of a box's frame or a day's cell, does not count.
EmojiPictures emojiPicturesOf(const QImage &image)
{
    constexpr int paper = 235;
    constexpr double lineShare = 0.97;
    const auto isInk = [&](int x, int y) { return qGray(image.pixel(x, y)) < paper; };
    const auto isHue = [](const QColor &pixel, int from, int to, int saturation) {
        const int hue = pixel.hsvHue();
        return hue >= from && hue <= to && pixel.hsvSaturation() >= saturation && pixel.value() > 150;
    };
    QList<bool> isLine(image.height());
    for (int y = 0; y < image.height(); ++y) {
        int inked = 0;
        for (int x = 0; x < image.width(); ++x)
            inked += isInk(x, y);
        isLine[y] = inked >= image.width() * lineShare;
    }
    EmojiPictures pictures;
    bool inPicture = false;
    for (int x = 0; x < image.width(); ++x) {
        bool inked = false;
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            inked = inked || (!isLine[y] && isInk(x, y));
            pictures.skinTone = pictures.skinTone || isHue(pixel, 15, 35, 60);
            pictures.red =
                pictures.red || ((pixel.hsvHue() <= 5 || pixel.hsvHue() >= 355) && isHue(pixel, 0, 360, 200));
            pictures.gold = pictures.gold || isHue(pixel, 42, 55, 200);
        }
        pictures.count += inked && !inPicture;
        inPicture = inked;
    }
    return pictures;
}

/// What a widget shows of `emojiLine` around its ink, on white where it paints nothing.
EmojiPictures emojiPicturesIn(QWidget &widget)
{
    const QPixmap grabbed = widget.grab();
    QImage shown(grabbed.size(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter(&shown).drawPixmap(0, 0, grabbed);
    return emojiPicturesOf(shown.copy(inkOf(shown).adjusted(-1, -1, 1, 1)));
}

/// The part of the page around the words that hold `emojiLine`'s characters, at 2 pixels to the point.
QImage printedEmoji(const Pdf &pdf, int page)
{
    constexpr double pixelsPerPoint = 2;
    QRectF line;
    for (const auto &[word, place] : pdf.words(page)) {
        if (word.contains("👍") || word.contains("🇩") || word.contains("👨"))
            line |= place;
    }
    const QImage image = pdf.image(page, (pdf.pageSizes().at(page - 1) * pixelsPerPoint).toSize());
    return image.copy(QRectF(line.topLeft() * pixelsPerPoint, line.size() * pixelsPerPoint).toAlignedRect());
}

const EmojiPictures wholeEmoji{.count = 3, .skinTone = true, .red = true, .gold = true};

/// Every box above, and a book's page of text.
std::vector<TextBox> everyBoxAndTextPage()
{
    std::vector<TextBox> every = everyBox();
    every.push_back({"BookTextPage", ProductId::Book, OrderKind::Book, opened<BookDesigner>, "2", "caption1",
                     Page::caption, true, "E4"});
    return every;
}

using EveryBoxWithEmoji = ATextBox;

TEST_P(EveryBoxWithEmoji, ShowsAndPrintsEachEmojiAsOnePictureInItsColours)
{
    open();
    typeAndLeave(emojiLine);
    EXPECT_EQ(stored(emojiLine).first, emojiLine);
    EXPECT_EQ(emojiPicturesOf(shown().copy(inkOf(shown()).adjusted(-2, -2, 2, 2))), wholeEmoji)
        << "on screen";

    const Pdf pdf = ordered();
    const int page = pageHolding(pdf, "👍");
    EXPECT_THAT(pdf.text(page), HasText(emojiLine));
    EXPECT_EQ(emojiPicturesOf(printedEmoji(pdf, page)), wholeEmoji) << "in print";
}

INSTANTIATE_TEST_SUITE_P(Products, EveryTextBox, ValuesIn(everyBox()), PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Products, EveryBoxWithEmoji, ValuesIn(everyBoxAndTextPage()),
                         PrintToStringParamName());

TEST_P(ATextBox, ShowsTheLongestTextWhole)
{
    const QString longest = QString("Grandma's ninetieth birthday ").repeated(5).left(maxLength::caption);
    open();
    typeAndLeave(longest);
    settle();
    EXPECT_EQ(edit().toPlainText(), longest);
    expectWhole();
    EXPECT_LE(shownLinesOf(edit()).right(), edit().viewport()->width());
}

using AMultiLineBox = ATextBox;

TEST_P(AMultiLineBox, GivesEachLineTheDirectionOfItsOwnFirstLetterOnScreenAndInPrint)
{
    const QStringList lines{"שלום חברים", "مرحبا بكم", "👨‍👩‍👧 🇺🇸",
                            "שלום 👨‍👩‍👧 Anna"};
    open();
    typeAndLeave(lines.join(u'\n'));
    expectWhole();

    // Each line as the screen shows it: whether its first character stands right of its last, and whether
    // the man stands left of the girl.
    const QTextDocument &document = *edit().document();
    ASSERT_EQ(document.blockCount(), lines.size());
    const auto xOf = [&](int line, const QString &part) {
        const QTextBlock block = document.findBlockByNumber(line);
        return block.layout()->lineAt(0).cursorToX(int(block.text().indexOf(part)));
    };
    EXPECT_GT(xOf(0, "ש"), xOf(0, "ם"));
    EXPECT_GT(xOf(1, "م"), xOf(1, "ك"));
    EXPECT_LT(xOf(2, "👨"), xOf(2, "👧"));
    EXPECT_LT(xOf(2, "👧"), xOf(2, "🇺"));
    // A line that begins in Hebrew runs from right to left, whatever else it holds.
    EXPECT_GT(xOf(3, "ש"), xOf(3, "👨"));
    EXPECT_GT(xOf(3, "👨"), xOf(3, "A"));

    const Pdf pdf = ordered();
    const int page = pageHolding(pdf, "👧");
    // Poppler reads the pieces of a line that mixes directions in an order of its own.
    EXPECT_THAT(readable(pdf.text(page)), HasText(readable(lines.first(3).join(""))));

    // The last line as the paper has it, which reads from the right as it was typed.
    const QList<std::pair<QString, QRectF>> words = pdf.words(page);
    const auto anna = std::ranges::find(words, QString("Anna"), &std::pair<QString, QRectF>::first);
    ASSERT_NE(anna, words.end());
    const auto xOnPaper = [&](const QString &part) {
        for (const auto &[word, place] : words) {
            if (word.contains(part) && place.center().y() > anna->second.top()
                && place.center().y() < anna->second.bottom())
                return place.center().x();
        }
        return qQNaN();
    };
    EXPECT_GT(xOnPaper("ש"), xOnPaper("👨"));
    EXPECT_GT(xOnPaper("👨"), xOnPaper("👧"));
    EXPECT_GT(xOnPaper("👧"), anna->second.center().x());
}

INSTANTIATE_TEST_SUITE_P(Products, AMultiLineBox, ValuesIn(multiLineBoxes), PrintToStringParamName());

/// Where a text is kept that a box beside the page edits.
struct Storage {
    std::function<QString(Installation &)> read;
    std::function<void(Installation &, const QString &)> write;
};

/// Of both products.
Storage dayText()
{
    constexpr int march = 3;
    constexpr int fifth = 4;
    return {[](Installation &installation) {
                return installation.dayTexts().get("Family", march).days.at(fifth);
            },
            [](Installation &installation, const QString &text) {
                installation.dayTexts().update("Family", march,
                                               [&](DayTexts &row) { row.days.at(fifth) = text; });
            }};
}

Storage imprintName()
{
    constexpr int january = 1;
    const auto pages = [](Installation &installation) {
        return installation.pages(Product::of(ProductId::Wall));
    };
    return {
        [=](Installation &installation) {
            return pages(installation).get("Family", january).imprint.lines[0];
        },
        [=](Installation &installation, const QString &text) {
            pages(installation).update("Family", january, [&](Page &page) { page.imprint.lines[0] = text; });
        }};
}

Storage pageText(QString &(*text)(PageTexts &))
{
    return {[=](Installation &installation) {
                PageTexts texts = installation.pageTexts().get();
                return text(texts);
            },
            [=](Installation &installation, const QString &typed) {
                installation.pageTexts().update([&](PageTexts &texts) { text(texts) = typed; });
            }};
}

using Steps = std::function<void(QWidget &window)>;

/// A box of a window beside the page, whose text prints on a page of the order.
struct PlainBox {
    const char *name;
    ProductId product;
    OrderKind order;
    /// Opens the box's window and takes the steps in it.
    std::function<void(Installation &, const Steps &)> visit;
    QString box;
    Storage storage;
    BackCover backCover = BackCover::Annual;
};

void PrintTo(const PlainBox &box, std::ostream *stream)
{
    *stream << box.name;
}

void inDateEditor(void (*edit)(QWidget *, Installation &, const EditedDates &), const QString &window,
                  Installation &installation, const Steps &steps)
{
    inModal([&] { edit(nullptr, installation, {"Family", 3, {1, 2027}}); }, window, steps);
}

template <BackCover kind>
void inBackCoverEditor(Installation &installation, const Steps &steps)
{
    const std::pair<BackCover, QString> windows[]{{BackCover::Text, "backcovertext"},
                                                  {BackCover::Columns, "backcover3column"},
                                                  {BackCover::Directory, "phonenumbers"}};
    inModal([&] { BackCoverEditor(installation, kind, nullptr).exec(); },
            std::ranges::find(windows, kind, &std::pair<BackCover, QString>::first)->second, steps);
}

void onImprintPage(Installation &installation, const Steps &steps)
{
    WallDesigner designer(installation, "Family");
    showWindow(designer);
    openTab(designer, "Jan");
    openTab(designer, "Imprint Info");
    steps(designer);
}

void inImprintDialog(Installation &installation, const Steps &steps)
{
    inModal([&] { ImprintDialog(installation, "Family").exec(); }, "walldatestemplates", steps);
}

// clang-format off
const PlainBox plainBoxes[]{
    {"WallDayText", ProductId::Wall, OrderKind::Wall, std::bind_front(inDateEditor, editWallDates, "editdates1"),
     "March 5", dayText()},
    {"CdCaseDayText", ProductId::CdCase, OrderKind::CdCase,
     std::bind_front(inDateEditor, editCdCaseDates, "editdates"), "March 5", dayText()},
    {"ImprintPageLine", ProductId::Wall, OrderKind::Wall, onImprintPage, "imprintLine1", imprintName()},
    {"ImprintDialogLine", ProductId::Wall, OrderKind::Wall, inImprintDialog, "line1", imprintName()},
    {"BackCoverHeading", ProductId::Wall, OrderKind::Wall, inBackCoverEditor<BackCover::Text>, "heading",
     pageText([](PageTexts &texts) -> QString & { return texts.backCoverHeading; }), BackCover::Text},
    {"BackCoverText", ProductId::Wall, OrderKind::Wall, inBackCoverEditor<BackCover::Text>, "text",
     pageText([](PageTexts &texts) -> QString & { return texts.backCoverText; }), BackCover::Text},
    {"BackCoverColumn", ProductId::Wall, OrderKind::Wall, inBackCoverEditor<BackCover::Columns>, "column2",
     pageText([](PageTexts &texts) -> QString & { return texts.backCoverColumns[1]; }), BackCover::Columns},
    {"DirectoryEntry", ProductId::Wall, OrderKind::Wall, inBackCoverEditor<BackCover::Directory>, "mom1",
     pageText([](PageTexts &texts) -> QString & { return texts.directory.parents[0]; }), BackCover::Directory},
};
// clang-format on

class APlainBox : public WindowTest, public WithParamInterface<PlainBox>
{
protected:
    void SetUp() override
    {
        const PlainBox &box = GetParam();
        installation.addProject(box.product, "Family");
        const TextStyle ink{"Liberation Sans", 12, TextStyle::Normal, Qt::black};
        installation->themes().add({.name = "Ink",
                                    .backgroundColor = Qt::white,
                                    .dateAreaColor = Qt::white,
                                    .dayTexts = ink,
                                    .imprintName = ink});
        installation->checkLists().tickOnly("Family");
        installation->pages(Product::of(box.product)).updateAll("Family", [&](Page &page) {
            page.theme = "Ink";
            // A line of its own keeps the imprint's kind when its page is shown.
            page.imprint = {Imprint::Kind::Text, {"", "", "Sponsor", ""}, {}};
            if (page.number == Page::backCoverNumber)
                page.setBackCover(box.backCover);
        });
    }

    void visit(const Steps &steps) { GetParam().visit(*installation, steps); }
    QString stored() { return GetParam().storage.read(*installation); }
    QWidget &box(const QWidget &window) { return control(window, GetParam().box); }

    /// Leaves the box for the next control, which stores what it holds.
    void leave(const QWidget &window) { press(box(window), Qt::Key_Tab); }

    void paste(const QWidget &window, const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        press(box(window), Qt::Key_A, Qt::ControlModifier);
        press(box(window), Qt::Key_V, Qt::ControlModifier);
    }

    void compose(const QWidget &window, const QString &text)
    {
        QInputMethodEvent composed;
        composed.setCommitString(text);
        QCoreApplication::sendEvent(&box(window), &composed);
        settle();
    }

    Pdf ordered()
    {
        installation->service().update([](Service &service) { service.pdfPassword = "sesame"; });
        return Pdf(writeOrderFile(*installation, GetParam().order, "Family", "1"), "sesame");
    }
};

TEST_P(APlainBox, ShowsStoresAndPrintsTheSameCharacters)
{
    // Characters of private use, which no face has, go; a tree stays, as a picture in its colours.
    const QString printable = "Fête 🎄";
    visit([&](QWidget &window) {
        type(window, GetParam().box, "Fête \uE000🎄\U000F0000");
        EXPECT_EQ(textOf(window, GetParam().box), printable) << "typed";
        leave(window);
        EXPECT_EQ(stored(), printable);
        EXPECT_TRUE(isColored(box(window).grab().toImage()));

        paste(window, "\U000F0000Fête \uE000🎄");
        EXPECT_EQ(textOf(window, GetParam().box), printable) << "pasted";
        compose(window, "\uE000\U000F0000!");
        EXPECT_EQ(textOf(window, GetParam().box), printable + "!") << "composed";
        leave(window);
        EXPECT_EQ(stored(), printable + "!");
    });

    const Pdf pdf = ordered();
    const int page = pageHolding(pdf, "Fête");
    EXPECT_THAT(readable(pdf.text(page)), HasText(readable(printable + "!")));
    EXPECT_TRUE(hasInk(pdf, page, "Fête"));
    EXPECT_TRUE(hasInk(pdf, page, "🎄"));
}

TEST_P(APlainBox, KeepsTheCharactersOfAStoredTextThatItDoesNotShowUntilItIsEdited)
{
    const QString stored = "Fête \uE000🎄\U000F0000";
    GetParam().storage.write(*installation, stored);
    visit([&](QWidget &window) {
        EXPECT_EQ(textOf(window, GetParam().box), "Fête 🎄");
        click(box(window));
        leave(window);
        EXPECT_EQ(this->stored(), stored);

        type(window, GetParam().box, "Fête 🎄!");
        leave(window);
        EXPECT_EQ(this->stored(), "Fête 🎄!");
    });
}

TEST_P(APlainBox, UndoesAndRedoesWhatItLeftCharactersOutOf)
{
    const auto command = [&](const QWidget &window, QKeySequence::StandardKey command) {
        const QKeyCombination keys = QKeySequence(command)[0];
        press(box(window), keys.key(), keys.keyboardModifiers());
        return textOf(window, GetParam().box);
    };
    visit([&](QWidget &window) {
        type(window, GetParam().box, "Fête");
        QGuiApplication::clipboard()->setText(" \U000F0000Noël\uE000");
        EXPECT_EQ(command(window, QKeySequence::Paste), "Fête Noël");
        EXPECT_EQ(command(window, QKeySequence::Undo), "Fête") << "a step of its own after typing";
        EXPECT_EQ(command(window, QKeySequence::Redo), "Fête Noël");

        paste(window, "\U000F0000Noël\uE000");
        EXPECT_EQ(textOf(window, GetParam().box), "Noël");
        EXPECT_EQ(command(window, QKeySequence::Undo), "Fête Noël");
        EXPECT_EQ(command(window, QKeySequence::Redo), "Noël");

        QTest::sendKeyEvent(QTest::Click, &box(window), Qt::Key_unknown, "\U000F0000", {});
        EXPECT_EQ(command(window, QKeySequence::Undo), "Fête Noël") << "after typing what is left out";
    });
}

TEST_P(APlainBox, ShowsAndPrintsEachEmojiAsOnePictureInItsColours)
{
    visit([&](QWidget &window) {
        type(window, GetParam().box, emojiLine);
        leave(window);
        EXPECT_EQ(stored(), emojiLine);
        EXPECT_EQ(emojiPicturesIn(box(window)), wholeEmoji) << "on screen";
    });

    const Pdf pdf = ordered();
    const int page = pageHolding(pdf, "👍");
    EXPECT_THAT(pdf.text(page), HasText(emojiLine));
    EXPECT_EQ(emojiPicturesOf(printedEmoji(pdf, page)), wholeEmoji) << "in print";
}

INSTANTIATE_TEST_SUITE_P(Windows, APlainBox, ValuesIn(plainBoxes), PrintToStringParamName());

using AProjectName = WindowTest;

TEST_F(AProjectName, ShowsEachEmojiAsOnePictureInItsColoursInTheWizardAndTheDesigner)
{
    inModal([&] { runWallWizard(nullptr, *installation); }, "snewcalendar",
            [&](QWidget &wizard) {
                type(wizard, "name", emojiLine);
                control(wizard, "name").clearFocus(); // without the cursor
                EXPECT_EQ(emojiPicturesIn(control(wizard, "name")), wholeEmoji) << "in the wizard";
                click(wizard, "OK");
            });
    WallDesigner designer(*installation, emojiLine);
    showWindow(designer);
    EXPECT_EQ(emojiPicturesIn(control(designer, "projectName")), wholeEmoji) << "in the designer";
}

using AHolidaySymbol = WindowTest;

TEST_F(AHolidaySymbol, ShowsStoresAndPrintsTheSameCharactersAsTheDayNumbers)
{
    installation.addProject(ProductId::CdCase, "Family");
    installation->pageTexts().update([](PageTexts &texts) { texts.holidaySymbol = "\U000F0000*"; });
    const auto stored = [&] { return installation->pageTexts().get().holidaySymbol; };
    {
        CdCaseDesigner designer(*installation, "Family");
        showWindow(designer);
        openTab(designer, "Dates");
        EXPECT_EQ(textOf(designer, "holidaySymbol"), "*");
        press(control(designer, "holidaySymbol"), Qt::Key_End);
        press(control(designer, "holidaySymbol"), Qt::Key_Tab);
        EXPECT_EQ(stored(), "\U000F0000*");

        type(designer, "holidaySymbol", "\uE000\U000F0000🎄");
        EXPECT_EQ(textOf(designer, "holidaySymbol"), "🎄");
        EXPECT_EQ(stored(), "🎄");
    }

    installation->service().update([](Service &service) { service.pdfPassword = "sesame"; });
    const Pdf pdf(writeOrderFile(*installation, OrderKind::CdCase, "Family", "1"), "sesame");
    const int page = pageHolding(pdf, "January");
    EXPECT_THAT(pdf.text(page), HasText("1🎄"));
    EXPECT_TRUE(hasInk(pdf, page, "1🎄"));
}

} // namespace
} // namespace tovalin::test
