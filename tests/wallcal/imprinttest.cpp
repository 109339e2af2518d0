/*
 * Checks how a page's imprint is corrected, stored and copied to other pages. The first test
 * stores imprints directly and lets opening the month correct them. The second goes through the
 * designer's controls and compares the pages before and after Apply To All.
 */
#include "walldesignertest.h"

#include <QRadioButton>

using namespace testing;

namespace tovalin::test {
namespace {

using WallImprint = WallDesignerTest;
using Kind = Imprint::Kind;

TEST_F(WallImprint, AKindThatPromisesTooMuchIsLoweredWhenItsMonthIsShown)
{
    struct Case {
        Kind stored;
        QString line, picture;
        Kind shown;
    };
    // A kind is lowered to what its content supports and never raised: Both with only a picture
    // becomes Picture, while None stays None with line and picture present. A line of blanks
    // counts as no text.
    const Case cases[]{
        {Kind::None, "x", "logo.jpg", Kind::None},
        {Kind::Text, "  ", "logo.jpg", Kind::None},
        {Kind::Text, "x", "", Kind::Text},
        {Kind::Picture, "x", "", Kind::None},
        {Kind::Picture, "x", "logo.jpg", Kind::Picture},
        {Kind::Both, "", "", Kind::None},
        {Kind::Both, "x", "", Kind::Text},
        {Kind::Both, "", "logo.jpg", Kind::Picture},
        {Kind::Both, "x", "logo.jpg", Kind::Both},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(&each - cases);
        prepare(3, [&](Page &page) { page.imprint = {each.stored, {"", "", each.line, ""}, each.picture}; });
        openTab(designer(), "Mar");
        EXPECT_EQ(page(3).imprint.kind, each.shown);
        EXPECT_TRUE(control<QRadioButton>(designer(), QString("imprintKind") + char(each.shown)).isChecked());
        // Stored as Picture, the page loses its text even when the kind falls to None. Other kinds
        // keep the line, trimmed.
        EXPECT_EQ(page(3).imprint.lines[2], each.stored == Kind::Picture ? "" : each.line.trimmed());
    }
}

TEST_F(WallImprint, IsStoredAsItIsTypedAndCopiedToEveryPageOnRequest)
{
    openTab(designer(), "Imprint Info");
    EXPECT_FALSE(isShown("imprintLine1") || isShown("imprintSlot"));
    click(designer(), "Text and Image");
    type(designer(), "imprintLine1", " Riverside Rowing Club");
    // The leading blank is kept while typing and goes only with Apply To All.
    EXPECT_EQ(page(september).imprint.lines[0], " Riverside Rowing Club");
    EXPECT_EQ(control(designer(), "imprintSlot").size(), QSize(72, 72));
    placePicture(designer(), "wide.jpg", control(designer(), "imprintSlot"));

    click(designer(), "Apply To All");
    const Imprint expected{Kind::Both, {"Riverside Rowing Club"}, "ProjectImages\\Family_09CoImage.jpg"};
    // Covers are included, and all pages name September's one picture file.
    EXPECT_THAT(pages().all("Family"), Each(testing::Field(&Page::imprint, expected)));

    openTab(designer(), "May");
    click(designer(), "Image Only");
    EXPECT_EQ(control(designer(), "imprintSlot").size(), QSize(236, 59));
    placePicture(designer(), "wide.jpg", control(designer(), "imprintSlot"));
    click(designer(), "Text Only");
    EXPECT_EQ(textOf(designer(), "imprintLine1"), "");
    // May's picture gets its own file, so the one the other pages share is not overwritten.
    EXPECT_EQ(page(5).imprint.picture, "ProjectImages\\Family_05CoImage.jpg");
    EXPECT_TRUE(page(6).imprint == expected);

    for (const QString link : {"imprintSample", "Enlarge"})
        inModal([&] { click(designer(), link); }, "largeimprint");
}

} // namespace
} // namespace tovalin::test
