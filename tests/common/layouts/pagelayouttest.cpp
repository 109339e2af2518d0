/*
 * Checks the layout tables of the six products and the separate date page table: how codes are
 * looked up, in which order the chooser offers them, and whether each entry agrees with its own
 * slots. The tables are shared constants, so pointers into them can be compared directly.
 */
#include "common/layouts/pagelayout.h"
#include "common/layouts/datepagelayout.h"

#include <QSet>

#include <gtest/gtest.h>

namespace tovalin::test {

TEST(LayoutTable, FindsACodeByItsFirstTwoCharactersExactly)
{
    EXPECT_EQ(cardLayouts().find(u"C4 and more")->reportName, "card22");
    // Too short, wrong case, a leading blank and an unknown code all give null; nothing is trimmed
    // or folded.
    for (const QString code : {"", "C", "c4", " C4", "F5"})
        EXPECT_EQ(cardLayouts().find(code), nullptr) << qPrintable(code);
}

TEST(LayoutTable, ChooserPicturesDoNotFollowTheCodes)
{
    EXPECT_EQ(wallLayouts().find(u"A4")->picture, "images\\Calendar Layouts\\walllayout102.gif");
    EXPECT_EQ(bookLayouts().find(u"C1")->picture, "images\\Book Layouts\\BOOK303.GIF");

    EXPECT_EQ(wallLayouts().inChooserOrder().at(40)->code, "E4");
    EXPECT_EQ(cardLayouts().inChooserOrder().at(6)->code, "E1");
    EXPECT_EQ(annualLayouts().inChooserOrder().at(9)->code, "B4");
    EXPECT_EQ(cdCaseLayouts().inChooserOrder().at(0)->code, "A1");
}

TEST(LayoutTable, EveryLayoutIsDistinctAndBleedsOnlyWhereASlotMeetsTheEdge)
{
    QSet<QString> names;
    for (const LayoutTable *table : {&wallLayouts(), &annualLayouts(), &cdCaseLayouts(), &cardLayouts(),
                                     &posterLayouts(), &bookLayouts()}) {
        for (const PageLayout &layout : table->all()) {
            SCOPED_TRACE(qPrintable(layout.reportName));
            // Comparing addresses proves the code unique within its table, as a second entry with
            // it would find the first.
            EXPECT_EQ(table->find(layout.code), &layout);
            EXPECT_EQ(std::ranges::count(table->all(), layout.picture, &PageLayout::picture), 1);
            // A slot bleeds once it enters the outer three pixels: on a page 100 wide, columns 3
            // to 96 are inside.
            const QRect inner = QRect({}, layout.page).adjusted(3, 3, -3, -3);
            EXPECT_EQ(layout.fullBleed, std::ranges::any_of(layout.slots, [&](const QRect &slot) {
                          return !inner.contains(slot);
                      }));
            names.insert(layout.reportName);
        }
    }
    // The set drops duplicates, so the sum of 140 is reached only if report names differ across
    // all tables.
    EXPECT_EQ(names.size(), 41 + 10 + 6 + 43 + 8 + 32);
}

TEST(DatePageLayout, CodeZeroIsTheTenthDesign)
{
    EXPECT_EQ(findDatePageLayout(0)->orderReportName(), "pwalldates10");
    EXPECT_EQ(findDatePageLayout(10), nullptr);
}

} // namespace tovalin::test
