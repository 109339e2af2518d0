#include "annualcal/annualdesigner.h"
#include "cardposter/posterdesigner.h"
#include "cdcasecal/cdcasedesigner.h"
#include "common/data/placeholders.h"
#include "common/designer/canvas/captionbox.h"
#include "printing/orderfile.h"
#include "support/driving/designers.h"
#include "support/driving/windowtest.h"
#include "support/pdf.h"
#include "wallcal/walldesigner.h"

#include <QTest>

#include <algorithm>
#include <vector>

// A caption of one line is typed at its box's own size, and shows once it is left on the lines that print.

using namespace testing;

namespace tovalin::test {
namespace {

/// A caption box of one line, on a page of a designer.
struct Caption {
    const char *name;
    ProductId product;
    OrderKind order;
    Opener open;
    QString page;  ///< the tab of its page; none for a product of one page
    QString other; ///< the tab of another page with a caption of its own
    QString text;
    qsizetype printedLines; ///< on which the order sets the text, so that the case shows a break or none
};

void PrintTo(const Caption &caption, std::ostream *stream)
{
    *stream << caption.name;
}

const QString lake =
    "Our summer at the lake with Grandma and Grandpa, the boat, the dogs, and the long evenings on the pier";
const QString dusk = lake + " at twilight";

// clang-format off
const Caption captions[]{
    {"Wall", ProductId::Wall, OrderKind::Wall, opened<WallDesigner>, "Mar", "Apr", lake, 2},
    {"Annual", ProductId::Annual, OrderKind::Annual, opened<AnnualDesigner>, {}, {}, dusk, 1},
    {"CdCover", ProductId::CdCase, OrderKind::CdCase, opened<CdCaseDesigner>, "Cov", "Jan", dusk, 2},
    {"CdMonth", ProductId::CdCase, OrderKind::CdCase, opened<CdCaseDesigner>, "Sep", "Oct", dusk, 1},
    {"Poster", ProductId::Poster, OrderKind::Poster, opened<PosterDesigner>, {}, {}, dusk, 2},
};
// clang-format on

class ACaptionOfOneLine : public WindowTest, public WithParamInterface<Caption>
{
protected:
    void SetUp() override
    {
        // Black letters on white, which the page shows on its paper.
        const TextStyle ink{"Liberation Sans", 16, TextStyle::Normal, Qt::black};
        installation->themes().add({.name = "Ink",
                                    .backgroundColor = Qt::white,
                                    .caption = ink,
                                    .posterText = {"Liberation Sans", 26, TextStyle::Normal, Qt::black}});
        installation.addProject(GetParam().product, "Family");
        open();
        chooseTheme(*m_designer, "Ink");
    }

    void TearDown() override { m_designer.reset(); }

    void open()
    {
        m_designer = GetParam().open(*installation, "Family");
        showWindow(*m_designer);
        if (!GetParam().page.isEmpty())
            openTab(*m_designer, GetParam().page);
    }

    CaptionBox &box() { return control<CaptionBox>(*m_designer, "caption"); }
    void typeIn(const QString &text) { type(*box().parentWidget(), "caption", text); }
    void leave() { clickAt(control(*m_designer, "stage"), {2, 2}); }

    /// Whether the cursor of the box that is typed in is in view, and what it shows is the box's own.
    AssertionResult cursorInView()
    {
        settle();
        if (box().printedLines())
            return AssertionFailure() << "it does not show what is typed";
        const QRect cursor = box().cursorRect();
        if (!box().viewport()->rect().contains(cursor))
            return AssertionFailure()
                   << "the cursor at " << cursor.x() << " of " << box().viewport()->width();
        return AssertionSuccess();
    }

    /// The lines on which the order file prints the caption, without their blanks, as linesOf() gives them.
    QStringList printedLines()
    {
        installation->service().update([](Service &service) { service.pdfPassword = "sesame"; });
        const Pdf pdf(writeOrderFile(*installation, GetParam().order, "Family", "1"), "sesame");
        const QString &caption = GetParam().text;
        for (int page = 1; page <= pdf.pageCount(); ++page) {
            QStringList lines = pdf.lines(page);
            lines.removeIf([&](const QString &line) { return !caption.contains(line); });
            if (!lines.isEmpty() && lines.first().startsWith("Our summer"))
                return lines.replaceInStrings(" ", "");
        }
        return {};
    }

private:
    std::unique_ptr<QDialog> m_designer;
};

TEST_P(ACaptionOfOneLine, IsTypedAtTheBoxsOwnSizeAndShowsTheLinesThatPrintOnceLeft)
{
    typeIn("Summer");
    const int ownSize = box().font().pixelSize();
    leave();
    EXPECT_EQ(linesOf(*box().parentWidget(), "caption"), QStringList{"Summer"});

    // While it is typed, the text stands at the size of a short one, and the box follows the cursor.
    typeIn(GetParam().text);
    EXPECT_EQ(box().font().pixelSize(), ownSize);
    EXPECT_TRUE(cursorInView()) << "at the end";
    QTest::keyClick(&box(), Qt::Key_Home);
    EXPECT_TRUE(cursorInView()) << "at the start";

    // Once it is left, it shows the printed lines, at their printed size (as the test of every printed text
    // holds).
    leave();
    const QStringList printed = printedLines();
    ASSERT_EQ(printed.size(), GetParam().printedLines) << printed.join(" | ").toStdString();
    EXPECT_EQ(linesOf(*box().parentWidget(), "caption"), printed);

    // So it shows again in the designer.
    TearDown();
    open();
    EXPECT_EQ(linesOf(*box().parentWidget(), "caption"), printed) << "opened again";
}

TEST_P(ACaptionOfOneLine, BringsBackWhatWasTypedAndClearedWithUndoOnceItsPlaceholderIsBack)
{
    const auto offersUndo = [&] { return isOffered(*box().window(), {"Edit", "Undo"}); };
    const QString typed = "Birthday Party fuer Oma";
    click(box());
    EXPECT_FALSE(offersUndo()) << "nothing has been typed";
    typeIn(typed);
    leave();
    typeIn("");
    leave();
    ASSERT_EQ(box().toPlainText(), placeholder::caption);

    // Back in the box, Undo steps back through the clearing and the typing, and Redo forward again.
    click(box());
    EXPECT_EQ(box().toPlainText(), "");
    press(box(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box().toPlainText(), typed);
    chooseMenu(*box().window(), {"Edit", "Undo"});
    EXPECT_EQ(box().toPlainText(), "");
    EXPECT_FALSE(offersUndo()) << "nothing more to undo";
    chooseMenu(*box().window(), {"Edit", "Redo"});
    EXPECT_EQ(box().toPlainText(), typed);

    // What it stores follows.
    leave();
    TearDown();
    open();
    EXPECT_EQ(box().toPlainText(), typed);
}

INSTANTIATE_TEST_SUITE_P(Designers, ACaptionOfOneLine, ValuesIn(captions), PrintToStringParamName());

/// Of a designer that shows its pages in turn.
class ACaptionOnAPage : public ACaptionOfOneLine
{
};

TEST_P(ACaptionOnAPage, KeepsTheUndoHistoryOfEachPageWhileAnotherIsShown)
{
    const QString typed = "Birthday Party fuer Oma";
    typeIn(typed);
    leave();
    typeIn("");
    leave();
    const QString otherTyped = "Am See";
    openTab(*box().window(), GetParam().other);
    typeIn(otherTyped);
    leave();

    // Each page's box takes back what was typed there, and only that.
    openTab(*box().window(), GetParam().page);
    ASSERT_EQ(box().toPlainText(), placeholder::caption);
    click(box());
    chooseMenu(*box().window(), {"Edit", "Undo"});
    EXPECT_EQ(box().toPlainText(), typed);
    leave();
    openTab(*box().window(), GetParam().other);
    click(box());
    press(box(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box().toPlainText(), "");
    EXPECT_FALSE(isOffered(*box().window(), {"Edit", "Undo"})) << "nothing more to undo";
    leave();

    // What they store follows.
    TearDown();
    open();
    EXPECT_EQ(box().toPlainText(), typed);
    openTab(*box().window(), GetParam().other);
    EXPECT_EQ(box().toPlainText(), placeholder::caption);
}

std::vector<Caption> onPages()
{
    std::vector<Caption> paged;
    std::ranges::copy_if(captions, std::back_inserter(paged),
                         [](const Caption &caption) { return !caption.other.isEmpty(); });
    return paged;
}

INSTANTIATE_TEST_SUITE_P(Designers, ACaptionOnAPage, ValuesIn(onPages()), PrintToStringParamName());

} // namespace
} // namespace tovalin::test
