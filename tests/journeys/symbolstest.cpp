#include "cardposter/carddesigner.h"
#include "cardposter/posterdesigner.h"
#include "photobook/bookdesigner.h"
#include "support/driving/designers.h"
#include "support/driving/windowtest.h"
#include "wallcal/walldesigner.h"

using namespace testing;

namespace tovalin::test {
namespace {

/// A box in which a text is typed onto a page.
struct TextBox {
    const char *name;
    ProductId product;
    std::function<std::unique_ptr<QDialog>(Installation &installation, const QString &project)> open;
    QString page; ///< the tab of its page; none for a product of one page
    QString box;
    int text; ///< where the page's row keeps what it holds
};

void PrintTo(const TextBox &box, std::ostream *stream)
{
    *stream << box.name;
}

const TextBox boxes[]{
    {"CardTitle", ProductId::Card, opened<CardDesigner>, {}, "title", Page::caption},
    {"CardMessage", ProductId::Card, opened<CardDesigner>, {}, "message", Page::message},
    {"PosterCaption", ProductId::Poster, opened<PosterDesigner>, {}, "caption", Page::caption},
    {"BookCaption", ProductId::Book, opened<BookDesigner>, "2", "caption1", Page::caption},
    {"WallCaption", ProductId::Wall, opened<WallDesigner>, "Mar", "caption", Page::caption},
};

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
        const TextStyle ink{"Liberation Sans", 16, TextStyle::Normal, Qt::black};
        installation->themes().add({.name = "Ink",
                                    .backgroundColor = Qt::white,
                                    .messageBoxColor = Qt::white,
                                    .caption = ink,
                                    .cardTitle = ink,
                                    .cardMessage = ink,
                                    .bookText = ink,
                                    .posterText = ink});
        installation.addProject(GetParam().product, "Family");
    }

    QWidget &open()
    {
        m_designer = GetParam().open(*installation, "Family");
        showWindow(*m_designer);
        if (!GetParam().page.isEmpty())
            openTab(*m_designer, GetParam().page);
        chooseTheme(*m_designer, "Ink");
        return box();
    }

    void close()
    {
        m_designer->close();
        m_designer.reset();
    }

    QWidget &box() { return control(*m_designer, GetParam().box); }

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

} // namespace
} // namespace tovalin::test
