/*
 * Drives the card designer as a user would and compares three things: what its window shows, what
 * the page record stores, and what the ordered card prints. A test typically puts texts or
 * pictures on the Family card with prepare, picks a layout and a theme, then measures the widgets
 * or a grab of the canvas. The same card is then printed, either as a PDF whose words and pixels
 * can be read, or as a laid-out report whose objects can be inspected. Screen pixels and print
 * units meet through the printed area of the canvas, which stands for the whole paper.
 */
#include "sheettest.h"

#include "cardposter/carddesigner.h"
#include "cardposter/cardstyles.h"
#include "cardposter/cardtitledialog.h"
#include "common/data/placeholders.h"
#include "common/designer/canvas/pagecanvas.h"
#include "common/layouts/pagelayout.h"
#include "platform/report/layout.h"
#include "printing/pages.h"

#include <QFontMetricsF>
#include <QTextEdit>

using namespace testing;

namespace tovalin::test {
namespace {

// The fixture adds measuring helpers to those of SheetTest. Their rectangles are compared with
// placeOf, printedArea and slotRects directly, so all of them must stay in the coordinates of the
// canvas.
class CardDesignerTest : public SheetTest<CardDesigner, ProductId::Card>
{
protected:
    /// Where the box's text lies on the card. All of it must be in view, at a size that can be read.
    QRect expectReadable(const QString &name)
    {
        constexpr int smallestReadablePixels = 10;
        const auto &box = control<QTextEdit>(designer(), name);
        // A document's height includes a blank margin above and below its text. One margin is
        // taken off because the lower one may be cut without hiding any text: a height of 58 with
        // a margin of 4 passes in a viewport 54 high.
        EXPECT_LE(box.document()->size().height() - box.document()->documentMargin(),
                  box.viewport()->height())
            << name;
        EXPECT_GE(box.font().pixelSize(), smallestReadablePixels) << name;
        // The viewport's geometry is relative to the box, so the box's own position is added to
        // bring it into the coordinates of the box's parent.
        return box.viewport()->geometry().translated(box.pos());
    }

    // Adds a theme that differs from the defaults in its ground alone, so that the colour read by
    // ground() tells which theme is on show.
    void addPlainTheme(const QString &name, const QColor &ground)
    {
        installation->themes().add({.name = name, .backgroundColor = ground});
    }

    /// "Large": a white title, large enough to run onto the white message panel on every layout.
    void addLargeTitleTheme()
    {
        installation->themes().add({.name = "Large",
                                    .backgroundColor = Qt::black,
                                    .messageBoxColor = Qt::white,
                                    .cardTitle = {"DejaVu Serif", 30, TextStyle::Normal, Qt::white},
                                    .cardMessage = {"DejaVu Serif", 12, TextStyle::Normal, Qt::black}});
    }

    /// Where the card prints.
    QRect printedArea() { return control<PageCanvas>(designer(), "canvas").printedArea(); }
    // The colour of the card itself, read three pixels in from the corner to miss the edge. It
    // holds only while no picture covers that corner.
    QColor ground() { return colorAt("canvas", printedArea().topLeft() + QPoint(3, 3)); }

    /// How many rows the topmost line of black letters in `area` takes.
    static int inkHeight(const QImage &image, const QRect &area)
    {
        // A pixel is ink when even its brightest channel is below this. (80, 80, 80) counts, while
        // (80, 80, 120) does not, nor does a message panel of 220 gray.
        constexpr int darkest = 90;
        const auto hasInk = [&](int y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor color = image.pixelColor(x, y);
                if (std::max({color.red(), color.green(), color.blue()}) < darkest)
                    return true;
            }
            return false;
        };
        // The first scan stops at the first row with ink, the second at the first row without. Ink
        // in rows 12 to 30 gives 31 - 12 = 19. An area without ink leaves both at the row below it
        // and gives 0. An empty row ends the count, so a detached accent would be measured alone.
        int y = area.top();
        while (y <= area.bottom() && !hasInk(y))
            ++y;
        const int top = y;
        while (y <= area.bottom() && hasInk(y))
            ++y;
        return y - top;
    }

    static QString describe(const QRect &rect)
    {
        return QString("%1, %2, %3 x %4")
            .arg(rect.left())
            .arg(rect.top())
            .arg(rect.width())
            .arg(rect.height());
    }

    /// Where two pictures of the same size differ.
    static QRect differingPart(const QImage &first, const QImage &second)
    {
        // Starts as a null rectangle, which a union ignores, so it grows to just the differing
        // pixels and stays empty when the pictures are equal. The second picture must be at least
        // as large as the first, whose size bounds the loops.
        QRect part;
        for (int y = 0; y < first.height(); ++y) {
            for (int x = 0; x < first.width(); ++x) {
                if (first.pixel(x, y) != second.pixel(x, y))
                    part |= QRect(x, y, 1, 1);
            }
        }
        return part;
    }

    /// With an accent above a capital, a comma, descenders and figures.
    static inline const QString accentedTitle = "Égypte, juillet 40!";

    /// How much the layout that prints the card enlarges the size of a text.
    double printedScale(const PageLayout &layout, const QString &expression)
    {
        // Reads the scale from the report file itself, so the expected sizes follow the layout
        // that really prints. An expression that the report lacks gives 0, which makes the size
        // comparisons of the callers fail.
        const Layout printed = readLayout(installation->resolve(layoutFileName(layout.reportName)));
        const auto field = std::ranges::find(printed.objects, expression, &LayoutObject::expr);
        return field == printed.objects.end() ? 0 : field->fontscale;
    }
};

TEST_F(CardDesignerTest, EveryLayoutIsStoredArrangedAndPrintedByItsOwnReport)
{
    const QStringList listed = itemsOf(designer(), "layoutList");
    EXPECT_EQ(listed.size(), 43);
    // The sixth to tenth entries show that the list is not sorted by code: the upright E layouts
    // stand between A6 and A7.
    EXPECT_EQ(listed.mid(5, 5), (QStringList{"A6", "E1", "E2", "E3", "A7"}));

    designer().resize(1100, 738);
    settle();
    // Taken once, after the window has its new size, as the measure for every layout: choosing one
    // must not make the list wider or narrower.
    const int listWidth = placeOf("layoutList").width();
    for (int report = 0; const PageLayout &layout : cardLayouts().all()) {
        SCOPED_TRACE(layout.code);
        chooseLayout(designer(), layout.code);
        EXPECT_EQ(page().layout, layout.code);
        // The comparison is by text: "D3" sorts before "E", but "E1" after it because it is
        // longer. Codes from A to D are thus landscape, E and F upright, and the paper below swaps
        // its sides by the same test.
        EXPECT_EQ(placeOf("canvas").size(), layout.code < "E" ? QSize(573, 369) : QSize(434, 469));
        EXPECT_EQ(slotFrames(designer()), sizesOf(layout.slots));
        EXPECT_EQ(isShown("bleedNote"), layout.fullBleed);
        EXPECT_EQ(placeOf("layoutList").width(), listWidth);

        const PagePlan plan = orderPages(*installation, OrderKind::Card, "Family").at(0);
        // Reports are numbered by the order of the layouts, not by their codes: the first layout
        // prints with card1, the second with card2. Moving a layout within the list therefore
        // changes the report that it needs.
        EXPECT_EQ(plan.layout, QString("card%1").arg(++report));
        EXPECT_EQ(plan.paper, layout.code < "E" ? QSizeF(70500, 50500) : QSizeF(50500, 70500));
    }
}

// Goes through the styles with the texts they bring along, since a style is only as readable as
// its own wording in its own theme.
TEST_F(CardDesignerTest, EveryStyleIsReadableOnScreenAndInPrint)
{
    for (const StyleGroup &group : cardStyles()) {
        for (const ProjectStyle &style : group.styles) {
            SCOPED_TRACE(style.caption);
            ASSERT_TRUE(installation->themes().find(style.theme));
            prepare(0, [&](Page &card) {
                // A style may leave a text empty. The placeholder then stands in, so that the box
                // has something to measure.
                card.texts[Page::caption] = style.title.isEmpty() ? placeholder::title : style.title;
                card.texts[Page::message] = style.message.isEmpty() ? placeholder::message : style.message;
            });
            chooseTheme(designer(), style.theme);
            EXPECT_LE(expectReadable("title").bottom(), placeOf("title").bottom());
            expectReadable("message");

            // Compares with the style's own texts, not with those put on the card, so a
            // placeholder that got printed would fail here. Spaces are left out because styles may
            // use them to pad their lines.
            EXPECT_EQ(ordered().text(1).remove(' '), QString(style.title + style.message).remove(' '));
        }
    }
}

TEST_F(CardDesignerTest, AShortTitleShowsAndPrintsAtTheThemesSizeOnEveryLayout)
{
    // The message is small enough never to shrink, and so shows what a point of the face amounts to in print.
    constexpr int messageSize = 8;
    const QString face = "DejaVu Serif";
    // The largest runs onto the message panel on every layout, as far as the title's box there allows.
    const QList<int> sizes{18, 24, 30};
    // Where photos end in the title's box, the title keeps clear of them, and the rest of the box holds less.
    const QHash<QString, int> largest{{"B5", 27}};
    // Ground, panel and letters are chosen so that only the letters fall below the limit for ink
    // in inkHeight, even where the title runs onto the panel.
    for (const int size : sizes) {
        installation->themes().add({.name = QString("Size %1").arg(size),
                                    .backgroundColor = Qt::white,
                                    .messageBoxColor = QColor(220, 220, 220),
                                    .cardTitle = {face, size, TextStyle::Normal, Qt::black},
                                    .cardMessage = {face, messageSize, TextStyle::Normal, Qt::black}});
    }
    prepare(0, [](Page &card) { card.texts = {"HELLO", "Hi"}; });

    // Filled by the first card and kept for all later ones. It is the height of a word per point
    // at a scale of 1, in the units of the PDF.
    std::optional<double> pointHeight;
    for (const PageLayout &layout : cardLayouts().all()) {
        prepareMarkers(0, layout.slots); // a title on a photo has a plate, which takes some of its room
        chooseLayout(designer(), layout.code);
        for (const int size : sizes) {
            SCOPED_TRACE(qPrintable(QString("%1 at %2 points").arg(layout.code).arg(size)));
            chooseTheme(designer(), QString("Size %1").arg(size));
            // A layout without an entry falls back to the theme's size. B5 gives min(30, 27) = 27
            // for the largest theme, but still 24 for the middle one.
            const double shown = std::min(size, largest.value(layout.code, size));
            // The size at which the title prints, on the printed card as the screen shows it.
            const double pixelsPerUnit = printedArea().width() / (layout.isLandscape() ? 70500.0 : 50500.0);
            // Points times the report's enlargement give the printed points, then layout units,
            // then pixels on the canvas.
            const double printedSize =
                shown * printedScale(layout, "ccard.headertext") * layoutUnitsPerPoint * pixelsPerUnit;
            const int pixelSize = control<QTextEdit>(designer(), "title").font().pixelSize();
            // The font of the box has a whole number of pixels, so rounding alone may put it half
            // a pixel off.
            EXPECT_NEAR(pixelSize, printedSize, 0.6);

            // The screen shows the title as it prints, so its letters are as high as the face's outlines are
            // at the printed size.
            constexpr int outlinePixels = 1000;
            // Measured large and without hinting, so that rounding to pixels hardly matters, then
            // scaled down. If the letters were 700 high at 1000 pixels, they would be 14 high at a
            // printed size of 20.
            QFont font(face);
            font.setPixelSize(outlinePixels);
            font.setHintingPreference(QFont::PreferNoHinting);
            const double letterHeight =
                QFontMetricsF(font).tightBoundingRect("HELLO").height() * printedSize / outlinePixels;
            const QImage canvas = control(designer(), "canvas").grab().toImage();
            // Of the title's box, what prints and lies clear of a photo whose foot reaches into it.
            QRect title = placeOf("title") & printedArea();
            // A photo counts if it starts above the title's box and ends in its upper half. With
            // the box in rows 100 to 160 and a photo in rows 20 to 110, the search for ink starts
            // at row 111, so dark parts of the photo are not taken for letters.
            for (const QRect &slot : slotRects(designer())) {
                if (slot.top() < title.top() && slot.bottom() >= title.top()
                    && slot.bottom() < title.center().y())
                    title.setTop(slot.bottom() + 1);
            }
            EXPECT_NEAR(inkHeight(canvas, title), letterHeight, 1.5);
            EXPECT_EQ(linesOf(designer(), "title"), QStringList{"HELLO"});

            // Poppler makes a word as high as its face's full height at its size. The message of the first
            // card shows how high that is for a point; on some others it gives way to the title.
            QHash<QString, double> printed;
            for (const auto &[word, box] : ordered().words(1))
                printed[word] = box.height();
            if (!pointHeight)
                pointHeight = printed["Hi"] / messageSize / printedScale(layout, "ccard.messagetex");
            // Undoes the steps that led to the printed height, which leaves the size in points.
            // Two percent allows 0.48 points at a size of 24. A word missing from the page reads
            // as 0 and fails.
            EXPECT_NEAR(printed["HELLO"] / *pointHeight / printedScale(layout, "ccard.headertext"), shown,
                        shown * 0.02);
        }
    }
}

// Covers the printed side over all combinations. The callback gets each printed page with its
// title object and adds what is special to cards: the message panel and whatever else prints near
// the letters.
TEST_F(CardDesignerTest, ATitlesInkStaysInItsOwnBoxInPrintClearOfAllElseOnEveryLayoutInEveryTheme)
{
    prepare(0, [](Page &card) { card.texts[Page::message] = "See you on Saturday"; });
    expectInkInsideBoxEverywhere("ccard.headertext", [](const Sheet &page, const LayoutObject &title) {
        // The panel has no expression to be found by, so the comment of the report object
        // identifies it. The assertion guards the uses of it that follow.
        const auto panel = std::ranges::find(page.layout.objects, "MESSAGEBOX", &LayoutObject::comment);
        ASSERT_NE(panel, page.layout.objects.end());
        // The title's box is the strip above the panel; below it, it may run onto the panel.
        EXPECT_FALSE(panel->box.intersects(title.box)) << "the message panel";
        // A null rectangle means that nothing else prints near the title's ink. Otherwise its
        // corner is reported in inches, to be found on the paper.
        const QRectF close = printedCloseToInk(page, title);
        EXPECT_TRUE(close.isNull()) << (close.topLeft() / layoutUnitsPerInch).x() << ", "
                                    << (close.topLeft() / layoutUnitsPerInch).y() << " in";
    });
}

TEST_F(CardDesignerTest, ATitleThatRunsOntoTheMessagePanelLiesOnAWholePlateThere)
{
    addLargeTitleTheme();
    prepare(0, [](Page &card) { card.texts = {"HELLO", "Hi"}; });
    chooseTheme(designer(), "Large");
    const QRect title = placeOf("title");
    const QRect panel = placeOf("messagePanel");
    // Without this overlap the rest would examine no part of the panel and prove nothing.
    ASSERT_GT(title.bottom(), panel.top());

    // White on white would not show; on the plate, the letters stand out from it, and nothing of the panel
    // shows through between them.
    const QImage canvas = control(designer(), "canvas").grab().toImage();
    // Runs from the row below the panel's top edge to the title's last row. With the panel at 200
    // and the title ending at 210, that is 10 rows, 201 to 210.
    const QRect onPanel = QRect(title.left(), panel.top() + 1, title.width(), title.bottom() - panel.top());
    int dark = 0;
    int light = 0;
    for (int y = onPanel.top(); y <= onPanel.bottom(); ++y) {
        for (int x = onPanel.left(); x <= onPanel.right(); ++x) {
            // Grays from 60 to 200 count as neither, which leaves out the smoothed edges of the
            // letters.
            const int gray = qGray(canvas.pixel(x, y));
            dark += gray < 60;
            light += gray > 200;
        }
    }
    // More than four full rows' worth of dark pixels, so 1200 in a title 300 wide. A few dark
    // specks or an outline one pixel thick cannot reach that, but a plate does.
    EXPECT_GT(dark, 4 * onPanel.width());
    EXPECT_GT(light, onPanel.width()); // the letters

    // In print the panel's outline does not show through the plate near the letters.
    const Sheet printed =
        runLayout(*installation, orderPages(*installation, OrderKind::Card, "Family").at(0));
    const auto field = std::ranges::find(printed.layout.objects, "ccard.headertext", &LayoutObject::expr);
    ASSERT_NE(field, printed.layout.objects.end());
    EXPECT_TRUE(printedCloseToInk(printed, *field).isNull());
}

TEST_F(CardDesignerTest, AMessageKeepsClearOfATitleThatRunsOntoItsPanel)
{
    addLargeTitleTheme();
    // Messages that would meet the title in panels of which its box takes a third, and half.
    const struct {
        QString layout, message;
    } cases[]{{"B3", "We hope that you can join us in the garden.\nBring a song."},
              {"D1", "See you on Saturday"}};
    // Only the title and the theme stay the same for both cases. The short message is replaced by
    // typing, so the designer has to make room for the title while the text changes.
    prepare(0, [](Page &card) { card.texts = {"HELLO", "Hi"}; });
    chooseTheme(designer(), "Large");
    for (const auto &[code, text] : cases) {
        SCOPED_TRACE(qPrintable(code));
        chooseLayout(designer(), code);
        typeAndLeave("message", text);
        const auto &title = control<QTextEdit>(designer(), "title");
        const double margin = title.document()->documentMargin();
        const QRect titleView = title.viewport()->geometry().translated(title.pos());
        // Where the title's last line ends: with the view at 100, a document 48 high and a margin
        // of 4, that is 144. The message's view may start higher than this by its own blank
        // margin, which is why the margin is added to its top below.
        const double titleFoot = titleView.top() + title.document()->size().height() - margin;
        ASSERT_GT(titleFoot, placeOf("messagePanel").top());
        EXPECT_GE(expectReadable("message").top() + margin, titleFoot);

        QRectF hello;
        QList<QRectF> words;
        // HELLO is the title's only word and occurs in neither message, so it separates the two.
        // The cast to void is needed because append returns nothing, and both branches must agree
        // in type.
        for (const auto &[word, box] : ordered().words(1))
            word == "HELLO" ? void(hello = box) : words.append(box);
        ASSERT_FALSE(hello.isEmpty());
        // Vertical positions grow downwards, so each word of the message has to start at or below
        // the title's foot.
        for (const QRectF &word : std::as_const(words))
            EXPECT_GE(word.top(), hello.bottom());
        const Sheet printed =
            runLayout(*installation, orderPages(*installation, OrderKind::Card, "Family").at(0));
        const auto field = std::ranges::find(printed.layout.objects, "ccard.headertext", &LayoutObject::expr);
        const QRectF close = printedCloseToInk(printed, *field);
        EXPECT_TRUE(close.isNull()) << close.x() << " " << close.y() << " " << close.width() << " "
                                    << close.height();
    }
}

TEST_F(CardDesignerTest, ATitleTooLargeForItsBoxShrinksOnScreenAsInPrint)
{
    // One theme of each lettering, and one whose face is larger still.
    addLargeTitleTheme();
    const QStringList themes{"Simply White", "Tuxedo", "Blue Sky 2", "Birthday Balloons", "Large"};
    prepare(0, [](Page &card) { card.texts = {accentedTitle, "Hi"}; });
    // A sample of both orientations, since each pair of layout and theme costs two grabs of the
    // canvas and a print.
    for (const QString code : {"A1", "A3", "A6", "C3", "D1", "E3", "F4"}) {
        const PageLayout &layout = *cardLayouts().find(code);
        prepareMarkers(0, layout.slots);
        chooseLayout(designer(), code);
        for (const QString &theme : themes) {
            SCOPED_TRACE(qPrintable(code + " in " + theme));
            chooseTheme(designer(), theme);
            // What the title adds to the page is its ink, and its plate where it has one.
            QWidget &title = control(designer(), "title");
            const QImage titled = control(designer(), "canvas").grab().toImage();
            // Hiding the title is what isolates it: whatever else the canvas draws is the same in
            // both grabs and cancels out. It must be shown again before its lines are read and the
            // next theme is tried.
            title.hide();
            const QImage untitled = control(designer(), "canvas").grab().toImage();
            title.show();
            const QRect ink = differingPart(titled, untitled);
            ASSERT_FALSE(ink.isEmpty());
            // On screen the lines stand about where they print; all of their ink shows, above the message.
            EXPECT_TRUE(placeOf("title").contains(ink)) << qPrintable(describe(ink));
            const auto &message = control<QTextEdit>(designer(), "message");
            EXPECT_LT(ink.bottom(), message.viewport()->geometry().translated(message.pos()).top())
                << qPrintable(describe(ink));
            const QFontMetrics metrics(title.font());
            // The metrics measure the title as a single line, so they say nothing about one that
            // wraps. On one line the ink must reach from the accent to the descenders, less a
            // pixel for rounding, or part of it has been cut off.
            if (linesOf(designer(), "title").size() == 1) {
                EXPECT_GE(ink.height(), metrics.tightBoundingRect(accentedTitle).height() - 1);
            }
            QStringList printed = linesInPrint();
            // The message "Hi" is a single line and prints last, so what remains are the lines of
            // the title.
            printed.removeLast(); // the message
            EXPECT_EQ(linesOf(designer(), "title"), printed);
        }
    }
}

TEST_F(CardDesignerTest, LinesBreakInPrintWhereTheyDoOnScreen)
{
    prepare(0, [](Page &card) {
        card.texts[Page::caption] = "Ninety years of Grandma, and all of us are invited";
        card.texts[Page::message] = letter;
    });
    const QStringList themes{"Stripe Black", "Golf", "Circles Gold"};
    for (int count = 0; const PageLayout &layout : cardLayouts().all()) {
        prepareMarkers(0, layout.slots); // on a photo, a plate takes some of the text's room
        chooseLayout(designer(), layout.code);
        // Each layout gets one theme in turn: the first Stripe Black, the second Golf, the third
        // Circles Gold, the fourth Stripe Black again. This varies the faces without printing
        // every pair.
        chooseTheme(designer(), themes[count++ % themes.size()]);
        EXPECT_EQ(linesOf(designer(), "title") + linesOf(designer(), "message"), linesInPrint())
            << layout.code;
    }
}

TEST_F(CardDesignerTest, AStyleMessageIsShownInLinesAndRewrittenOnlyWhenEdited)
{
    // Stands for a style's message, which separates its lines by runs of spaces instead of line
    // breaks.
    const QString padded = "Come" + QString(22, ' ') + "Sunday";
    prepare(0, [&](Page &card) { card.texts[Page::message] = padded; });
    EXPECT_EQ(textOf(designer(), "message"), "Come\nSunday");

    // Entering the message and leaving it without a change must not store the form in which it is
    // shown.
    click(control(designer(), "message"));
    typeAndLeave("title", "Picnic");
    EXPECT_EQ(page().texts[Page::message], padded);

    // One deleted letter is an edit. From then on the text is stored as shown, with a line break
    // in place of the 22 spaces.
    press(control(designer(), "message"), Qt::Key_End, Qt::ControlModifier);
    press(control(designer(), "message"), Qt::Key_Backspace);
    closeDesigner();
    EXPECT_EQ(page().texts[Page::message], "Come\nSunda");
}

TEST_F(CardDesignerTest, OnlyTheTitleGetsItsPlaceholderBackAndTypedTextIsNeverThrownAway)
{
    const struct {
        QString box;
        int position;
        QString typed, stored;
    } cases[]{
        {"title", Page::caption, " Hello", " Hello"},
        {"title", Page::caption, "Type Title Here too", "Type Title Here too"},
        {"title", Page::caption, "  ", placeholder::title},
        {"message", Page::message, "One\nTwo", "One\nTwo"},
        {"message", Page::message, "", ""},
    };
    // The cases run on the same card, each replacing the text of the one before. Leading spaces
    // survive, but a title of nothing except spaces counts as empty and gets its placeholder.
    for (const auto &[box, position, typed, stored] : cases) {
        typeAndLeave(box, typed);
        EXPECT_EQ(page().texts.at(position), stored);
        EXPECT_EQ(textOf(designer(), box), stored);
        click(control(designer(), box));
        // A click clears the placeholder so that typing starts in an empty box. Text of the user's
        // own stays, and an emptied message has nothing to clear.
        EXPECT_EQ(textOf(designer(), box), stored == placeholder::title ? "" : stored);
    }
}

TEST_F(CardDesignerTest, UndoBringsBackATextThatWasClearedAndLeft)
{
    const struct {
        QString box;
        int position;
        QString shownBlank;
    } cases[]{{"title", Page::caption, placeholder::title}, {"message", Page::message, ""}};
    for (const auto &[box, position, shownBlank] : cases) {
        SCOPED_TRACE(box);
        const QString typed = "Égypte, juillet 40!";
        typeAndLeave(box, typed);
        // Leaving the emptied title puts the placeholder into the box. That step must not enter
        // the undo history, or the first undo would not bring the typed text back.
        typeAndLeave(box, "");
        ASSERT_EQ(textOf(designer(), box), shownBlank);

        click(control(designer(), box));
        chooseMenu(designer(), {"Edit", "Undo"});
        EXPECT_EQ(textOf(designer(), box), typed);
        // The menu and the key must work on the same history. This second step takes back all 19
        // characters at once and reaches the empty box from which the typing began.
        press(control(designer(), box), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(textOf(designer(), box), "") << "before it was typed";
        EXPECT_FALSE(isOffered(designer(), {"Edit", "Undo"})) << "nothing more to undo";
        press(control(designer(), box), Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(textOf(designer(), box), typed);
        // A click beside the card takes the focus from the box, and the redone text must then be
        // what is stored.
        clickAt(control(designer(), "stage"), {2, 2});
        EXPECT_EQ(page().texts.at(position), typed);
    }
}

TEST_F(CardDesignerTest, AnEmptyMessagePrintsThePanelThatTheDesignerShows)
{
    chooseLayout(designer(), "A1");
    for (const QString theme : {"Birthday Balloons", "Stripe Black"}) {
        SCOPED_TRACE(theme);
        chooseTheme(designer(), theme);
        typeAndLeave("message", "");
        ASSERT_TRUE(isShown("messagePanel"));
        const QRect panel = placeOf("messagePanel");
        const QColor color = colorAt("messagePanel", {panel.width() / 2, panel.height() / 2});

        // The middle of the panel, where the print has it, is all of the panel's colour.
        const Pdf pdf = ordered();
        // PDF pages are measured in points, 72 to the inch, so this asks for 150 pixels per inch:
        // a page 360 points wide becomes 750 pixels.
        const QSize size = (pdf.pageSizes().at(0) * 150 / 72).toSize();
        const QImage printed = pdf.image(1, size);
        // The panel relative to the printed card, less a tenth of its size on each side. A panel
        // of 200 x 100 keeps its middle 160 x 80, which leaves its edges out of the comparison.
        const QRectF share =
            QRectF(panel.translated(-printedArea().topLeft()))
                .marginsRemoved(QMarginsF(panel.width(), panel.height(), panel.width(), panel.height())
                                * 0.1);
        // Scales from canvas pixels to those of the printed image. With a printed area 500 wide
        // and an image 1000 wide, a left edge at 40 moves to 80.
        const QRect inPrint(QPoint(qRound(share.left() * size.width() / printedArea().width()),
                                   qRound(share.top() * size.height() / printedArea().height())),
                            QPoint(qRound(share.right() * size.width() / printedArea().width()),
                                   qRound(share.bottom() * size.height() / printedArea().height())));
        int unlike = 0;
        for (int y = inPrint.top(); y <= inPrint.bottom(); ++y) {
            for (int x = inPrint.left(); x <= inPrint.right(); ++x) {
                const QColor seen = printed.pixelColor(x, y);
                const int off = std::abs(seen.red() - color.red()) + std::abs(seen.green() - color.green())
                                + std::abs(seen.blue() - color.blue());
                // The three channels may differ by 24 in sum, so 8 each still passes and 9 each
                // does not. As no pixel at all may be unlike, even one printed letter would show
                // up.
                unlike += off > 24 ? 1 : 0;
            }
        }
        EXPECT_EQ(unlike, 0) << "of " << inPrint.width() * inPrint.height() << " pixels";
        EXPECT_FALSE(pdf.text(1).contains("Type")) << "no placeholder prints";
    }
}

TEST_F(CardDesignerTest, APictureIsDroppedThroughATextBoxAndCheckedInTheNextLayout)
{
    chooseLayout(designer(), "A6");
    // The message box covers the picture's slot, so the drop has to pass through it for the editor
    // to open.
    dragPicture(designer(), "wide.jpg", control(designer(), "message"));
    ASSERT_TRUE(isEditingPicture(designer()));
    EXPECT_FALSE(isShown("layoutList"));
    zoomToCover(designer());
    EXPECT_TRUE(fitsSmallScreen(designer()));
    screenshot(designer(), "card-editing");
    click(designer(), "savePicture");
    EXPECT_EQ(page().pictures.front(), "ProjectImages\\Family_Image01.jpg");
    screenshot(designer(), "card-layouts");

    chooseLayout(designer(), "E2");
    // Exactly one message is expected, and only after the change of layout: the crop was made for
    // the slot in A6, and E2 asks for it to be checked again.
    EXPECT_THAT(desktop.takeMessageTexts(),
                ElementsAre("Please resize these images to fit correctly: Image 1\n\r"
                            "You can simply click on an image to edit it."));
    openTab(designer(), "Themes");
    EXPECT_TRUE(fitsSmallScreen(designer()));
    screenshot(designer(), "card-themes");
}

TEST_F(CardDesignerTest, ShowsTheThemeThatTheEditorSteppedToUntilThePreview)
{
    // The two names follow one another in the list, so one step forward in the editor leads from
    // Aa to Ab.
    addPlainTheme("Aa", Qt::red);
    addPlainTheme("Ab", Qt::blue);
    chooseTheme(designer(), "Aa");
    inModal([&] { click(designer(), "editFonts"); }, "editcardtheme",
            [](QWidget &editor) { click(editor, ">"); });
    EXPECT_EQ(ground(), Qt::blue);
    // Stepping in the editor changes only what is shown. The card keeps its theme, and the preview
    // brings that back to the canvas.
    EXPECT_EQ(page().theme, "Aa");

    inModal([&] { click(designer(), "preview"); }, "previewer");
    EXPECT_EQ(ground(), Qt::red);
    EXPECT_EQ(highlighted(designer(), "themeList"), "Aa");
}

TEST_F(CardDesignerTest, AColourAppliesItsFirstThemeAndHandsTheKeysToTheList)
{
    openTab(designer(), "Themes");
    click(designer(), "colorGreen");
    EXPECT_EQ(page().theme, "Golf");
    // Sent to whatever holds the focus, without a click on the list first. Golf moves on to Grass
    // only if choosing the colour gave the focus to the list.
    press(*designer().focusWidget(), Qt::Key_Down);
    EXPECT_EQ(page().theme, "Grass");
}

TEST_F(CardDesignerTest, TwoCardsKeepTheirOwnRowsAndSeeEachOthersThemes)
{
    addPlainTheme("Aa", Qt::red);
    chooseTheme(designer(), "Aa");
    installation.addProject(ProductId::Card, "Other");
    // A second designer on the same installation, so both share the themes while each works on the
    // row of its own project.
    CardDesigner other(*installation, "Other");

    type(designer(), "title", "First");
    showWindow(other);
    type(other, "title", "Second");
    chooseLayout(other, "F2");
    chooseTheme(other, "Aa");
    click(other, "deleteTheme");
    EXPECT_EQ(desktop.takeMessages().at(0).title, "Tovalin");

    // The first designer learns of the deletion when its window is shown again. Its card used the
    // deleted theme, so the red ground has to be gone as well.
    showWindow(designer());
    EXPECT_THAT(itemsOf(designer(), "themeList"), Not(Contains("Aa")));
    EXPECT_NE(ground(), Qt::red);
    // Layout and title are joined to check both at once: the first card is still in A1 although
    // the other one moved to F2.
    EXPECT_EQ(page().layout + page().texts[Page::caption], "A1First");
    EXPECT_EQ(pages().get("Other", 0).layout + pages().get("Other", 0).texts[Page::caption], "F2Second");
}

TEST_F(CardDesignerTest, TheTitleDialogKnowsNoPlaceholder)
{
    CardTitleDialog dialog(*installation, "Family");
    showWindow(dialog);
    // The dialog takes the stored placeholder for ordinary text. Emptying the title here therefore
    // stores an empty one, where the designer would put the placeholder back.
    EXPECT_EQ(textOf(dialog, "title"), placeholder::title);
    type(dialog, "title", "Picnic");
    press(control(dialog, "title"), Qt::Key_Tab);
    EXPECT_EQ(page().texts[Page::caption], "Picnic");

    type(dialog, "title", "");
    screenshot(dialog, "cardtext");
    dialog.close();
    EXPECT_EQ(page().texts[Page::caption], "");
}

} // namespace
} // namespace tovalin::test
