#include "cardposter/carddesigner.h"
#include "cardposter/posterdesigner.h"
#include "photobook/bookdesigner.h"
#include "printing/orderfile.h"
#include "support/driving/designers.h"
#include "support/driving/windowtest.h"
#include "support/matchers.h"
#include "support/pdf.h"
#include "wallcal/walldesigner.h"

#include <QScrollBar>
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
    std::function<std::unique_ptr<QDialog>(Installation &installation, const QString &project)> open;
    QString page; ///< the tab of its page; none for a product of one page
    QString box;
    int text; ///< where the page's row keeps what it holds
    bool multiLine = false;
    QString layout; ///< to choose first; none for the one that the page has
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
    {"PosterCaption", ProductId::Poster, OrderKind::Poster, opened<PosterDesigner>, {}, "caption", Page::caption},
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

constexpr int darkest = 128; ///< of the gray of black letters on white

/// Around the black letters.
QRect inkOf(const QImage &image, int firstColumn = 0)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = firstColumn; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < darkest)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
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
            dark += qGray(image.pixel(x, y)) < darkest;
    }
    return double(dark) / std::max(1, area.width() * area.height());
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
        const TextStyle ink{"Liberation Sans", 16, style, Qt::black};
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

    /// The first page of the file whose text holds `part`.
    static int pageHolding(const Pdf &pdf, const QString &part)
    {
        int page = 1;
        while (page < pdf.pageCount() && !pdf.text(page).contains(part))
            ++page;
        return page;
    }

    /// Whether the box shows every line of its text whole.
    void expectWhole()
    {
        settle();
        EXPECT_EQ(edit().verticalScrollBar()->value(), 0);
        EXPECT_LE(edit().document()->size().height(), edit().viewport()->height());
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
    // A character of private use, which no face has, and a late emoji, which only a face of coloured pictures
    // has, if any.
    const QString unknown = "Fête de \uE000Noël🥲";
    open();
    typeAndLeave(plain);
    const QImage plainLook = shown();
    const int letterHeight = inkOf(plainLook).height();
    ASSERT_GT(letterHeight, 8);

    typeAndLeave(emoji);
    const QImage emojiLook = shown();
    EXPECT_GT(inkOf(emojiLook).width(), inkOf(plainLook).width() + letterHeight);
    // A tree, and not the outline of an empty box, whose middle would be blank.
    const QRect tree = lastLetter(emojiLook);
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
        constexpr double pixelsPerPoint = 1.5;
        const QImage image = pdf.image(page, (pdf.pageSizes().at(page - 1) * pixelsPerPoint).toSize());
        for (const auto &[word, place] : pdf.words(page)) {
            const QRect letters =
                QRectF(place.topLeft() * pixelsPerPoint, place.size() * pixelsPerPoint).toAlignedRect();
            EXPECT_FALSE(inkOf(image.copy(letters)).isEmpty()) << word.toStdString();
        }
        if (GetParam().multiLine) {
            EXPECT_EQ(shown.size(), lines.size());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Products, EveryTextBox, ValuesIn(everyBox()), PrintToStringParamName());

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

} // namespace
} // namespace tovalin::test
