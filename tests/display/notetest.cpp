/*
 * Checks on a real X server that a note neither takes the focus nor swallows a press meant for the
 * button beneath it. The fixture turns real notes on, and ticking a second project posts one. The
 * test then presses where note and button overlap, and expects the press to close the note and
 * open the preview.
 */
#include "support/driving/designertest.h"
#include "wallcal/walldesigner.h"
#include "xserver.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

using namespace testing;

namespace tovalin::test {
namespace {

constexpr int patience = 10'000; // milliseconds

QWidget *shownNote()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "note" && window->isVisible())
            return window;
    }
    return nullptr;
}

class NoteOnScreen : public DesignerTest<WallDesigner, ProductId::Wall>
{
protected:
    void SetUp() override
    {
        DesignerTest::SetUp();
        desktop.realNotes = true;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&designer()));
    }

    /// Ticks another project in "My Date Sets" with the mouse, which posts the note.
    QWidget &tickAnotherProject()
    {
        openTab(designer(), "Dates");
        auto &ticks = control<QListWidget>(designer(), "myDateSets");
        const QListWidgetItem *item = ticks.findItems("Family 2", Qt::MatchExactly).value(0);
        // 9 pixels from the left edge lies on the row's check box; the height comes from the
        // item's own row.
        pressWithRealMouse(*ticks.viewport(), {9, ticks.visualItemRect(item).center().y()});
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownNote(); }, patience));
        EXPECT_EQ(item->checkState(), Qt::Checked);
        return ticks;
    }
};

TEST_F(NoteOnScreen, OnePressOnPreviewBeneathTheNoteClosesItAndOpensThePreview)
{
    QWidget &ticks = tickAnotherProject();
    ASSERT_TRUE(shownNote());
    EXPECT_EQ(QApplication::activeWindow(), &designer()) << "the note took the window's activation";
    EXPECT_EQ(QApplication::focusWidget(), &ticks) << "the note took the focus";

    // Where the note stands over the button, press there: the press must go through it.
    auto &preview = control(designer(), "preview");
    const QRect button(preview.mapToGlobal(QPoint()), preview.size());
    // Both rectangles are in screen coordinates. If the button spans x 100 to 179 and the note
    // starts at 150, the overlap is 150 to 179.
    const QRect underNote = button & shownNote()->geometry();
    ASSERT_FALSE(underNote.isEmpty()) << "the note does not stand over Preview";

    bool opened = false;
    inModal(
        [&] {
            pressWithRealMouse(preview, preview.mapFromGlobal(underNote.center()));
            // The press comes through the X server, so the event loop must turn until the preview
            // has opened.
            EXPECT_TRUE(QTest::qWaitFor([&] { return opened; }, patience));
        },
        "printwallcalendar", [&](QWidget &) { opened = true; });
    EXPECT_FALSE(shownNote());
}

} // namespace
} // namespace tovalin::test
