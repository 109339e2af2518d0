/*
 * Drives the wall calendar designer through its controls and compares what they show with what is
 * stored. Page 0 is the front cover, 1 to 12 are the months by calendar number whatever the start
 * month, and 13 is the back cover. Tests usually open a tab, act on a control and read the page
 * back; where a page must hold something first, prepare changes it before its tab is opened.
 * Messages are collected by desktop, and taking them at set points ties each one to the step that
 * raised it.
 */
#include "walldesignertest.h"

#include "common/designer/canvas/pagecanvas.h"
#include "common/layouts/pagelayout.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

using namespace testing;

namespace tovalin::test {
namespace {

using WallPages = WallDesignerTest;

TEST_F(WallPages, OpenOnTheStartMonthAndCountTheYearsFromIt)
{
    const QList<Page> before = pages().all("Family");
    EXPECT_EQ(currentPageTab(designer()), "Sep");
    EXPECT_EQ(textOf(designer(), "monthHeading"), "September 2027");
    openTab(designer(), "Aug");
    // August closes a year that starts in September 2027, so it falls in 2028. Once the start
    // moves to March 2027, the same tab shows August 2027.
    EXPECT_EQ(textOf(designer(), "monthHeading"), "August 2028");
    EXPECT_TRUE(pages().all("Family") == before) << "looking changes nothing";

    inModal([&] { click(designer(), "editStart"); }, "startmonth",
            [](QWidget &dialog) {
                pick(dialog, "month", "March");
                click(dialog, "Close");
            });
    EXPECT_EQ(textOf(designer(), "start"), "March 2027");
    EXPECT_EQ(textOf(designer(), "monthHeading"), "August 2027");

    // A name must match in full: Fam is only the beginning of Family and must not open it.
    EXPECT_THAT([&] { WallDesigner(*installation, "Fam"); }, FailsNaming("Fam"));
}

TEST_F(WallPages, OpenWithTheirLayoutAndThemeInView)
{
    prepare(september, [](Page &page) { page.layout = "B4"; });
    for (const auto &[tab, name] : {std::pair("Layouts", "layoutList"), std::pair("Themes", "themeList")}) {
        openTab(designer(), tab);
        const auto &list = control<QListWidget>(designer(), name);
        // Selecting the item is not enough; the list must also have scrolled until the item's
        // centre lies in the visible part.
        EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(list.currentItem()).center()))
            << name;
    }
}

TEST_F(WallPages, AProjectWithoutPagesIsReportedAndLeftAsItWas)
{
    installation->savedProjects().append({"Lone", "Mug"});
    // The blanks around the name are dropped, as the quoted name in the message shows.
    EXPECT_THAT([&] { WallDesigner(*installation, " Lone "); }, FailsNaming("\"Lone\" cannot be opened"));
    EXPECT_EQ(installation->savedProjects().get("Lone").kind, "Mug") << "nothing is stamped";
    EXPECT_THAT(pages().all("Lone"), IsEmpty());
}

TEST_F(WallPages, WarnOfAStartInThePast)
{
    // The start is September 2027. On the last day of that month it still counts as current, and
    // one day later the month is questioned. Thirteen months after the start, the year is
    // questioned instead.
    const std::pair<QDate, QStringList> cases[]{{{2026, 12, 1}, {}},
                                                {{2027, 9, 30}, {}},
                                                {{2027, 10, 1}, {"Check starting month"}},
                                                {{2028, 10, 1}, {"Check starting year"}}};
    for (const auto &[today, expected] : cases) {
        desktop.date = today;
        closeDesigner();
        QStringList titles;
        // Messages are taken in every round, so none is counted again under the next date.
        for (const Message &message : desktop.takeMessages())
            titles << message.title;
        EXPECT_EQ(titles, expected);
    }
}

TEST_F(WallPages, CoversHaveNoDatesOrImprint)
{
    const auto &tools = control<QTabWidget>(designer(), "tools");
    for (const QString cover : {"Cov", "Back"}) {
        openTab(designer(), "Mar");
        // The imprint tool is left open so that the cover, which does not offer it, has to fall
        // back to Layouts.
        openTab(designer(), "Imprint Info");
        EXPECT_TRUE(isShown("dateStrip"));
        openTab(designer(), cover);
        EXPECT_EQ(tools.tabText(tools.currentIndex()), "Layouts");
        EXPECT_FALSE(tools.isTabEnabled(2) || tools.isTabEnabled(3)
                     || control(designer(), "editDates").isEnabled());
        EXPECT_FALSE(isShown("dateStrip"));
        // Comparing with the condition checks both covers both ways: the chooser must show on Back
        // and stay hidden on Cov, and the first slot the reverse.
        EXPECT_EQ(isShown("backCoverChooser"), cover == "Back");
        EXPECT_EQ(isShown("slot1"), cover == "Cov");
    }
}

TEST_F(WallPages, EveryLayoutPlacesItsSlotsAndIsStoredAtOnce)
{
    for (const PageLayout &layout : wallLayouts().all()) {
        SCOPED_TRACE(layout.code);
        chooseLayout(designer(), layout.code);
        // Nothing is closed or switched in between, so the choice itself must store the code.
        EXPECT_EQ(page(september).layout, layout.code);
        EXPECT_EQ(slotFrames(designer()), sizesOf(layout.slots));
        EXPECT_EQ(isShown("bleedNote"), layout.fullBleed);
    }

    chooseLayout(designer(), "A1");
    // Moving through the list with the arrow keys must choose a layout just as a click does.
    press(control(designer(), "layoutList"), Qt::Key_Right);
    EXPECT_EQ(page(september).layout, "A2");
    const QList<QRect> shown = slotRects(designer());

    // Codes are case-sensitive: a5 is unknown although A5 exists. The canvas therefore keeps the
    // slots of A2, the last layout drawn.
    prepare(3, [](Page &page) { page.layout = "a5"; });
    openTab(designer(), "Mar");
    EXPECT_EQ(slotRects(designer()), shown) << "an unknown code changes nothing";
    openTab(designer(), "Apr");
    EXPECT_EQ(highlighted(designer(), "layoutList"), "A1");
}

TEST_F(WallPages, PhotosOverlapAndReachTheEdgeAsTheyDoInPrint)
{
    const auto &canvas = control<PageCanvas>(designer(), "canvas");
    // The point lies where photos overlap, and childAt returns the topmost child there: the first
    // slot in B6, the second in B5.
    for (const auto &[code, slotOnTop] : {std::pair("B6", 1), {"B5", 2}}) {
        chooseLayout(designer(), code);
        EXPECT_EQ(canvas.childAt(150, 150), &slotOf(canvas, slotOnTop)) << code;
    }
    for (const char *code : {"A2", "D5", "E5"}) {
        chooseLayout(designer(), code);
        // The far corner must belong to a child, so a layout that rounds to one pixel short fails
        // here.
        EXPECT_TRUE(canvas.childAt(canvas.printedArea().bottomRight()))
            << code << " leaves a strip of paper bare";
    }
}

TEST_F(WallPages, ACaptionIsStoredHoweverItsPageIsLeft)
{
    const std::function<void()> waysToLeave[]{
        [&] { openTab(designer(), "Back"); },
        [&] { chooseLayout(designer(), "A5"); },
        [&] { inModal([&] { click(designer(), "preview"); }, "printwallcalendar"); },
        [&] { closeDesigner(); },
    };
    // Each way of leaving gets a month of its own, January to April, so a caption stored by one
    // way cannot hide the failure of another.
    for (int month = 1; const auto &leave : waysToLeave) {
        openTab(designer(), calendarTabs().at(month));
        // The leading blanks and the umlauts must come back unchanged.
        const QString caption = QString("  Größe %1").arg(month);
        type(designer(), "caption", caption);
        leave();
        EXPECT_EQ(page(month++).texts[0], caption);
    }
    // The first way opened the back cover while a caption was pending. That text must go to
    // January and not to the page just opened.
    EXPECT_EQ(page(Page::backCoverNumber).texts[0], "Type Caption Here");
}

TEST_F(WallPages, TheCaptionBoxManagesItsPlaceholderAndStaysReadable)
{
    QWidget &box = control(designer(), "caption");
    const auto ink = [&] { return box.palette().color(QPalette::Text); };
    installation->themes().update(installation->themes().find("Tuxedo")->id,
                                  [](Theme &theme) { theme.caption.color = Qt::white; });
    openTab(designer(), "Mar");

    click(box);
    EXPECT_EQ(textOf(designer(), "caption"), "");
    // During an edit the ink is black whatever the theme says. The theme's white returns together
    // with the placeholder.
    EXPECT_EQ(ink(), Qt::black);
    // Blanks and line breaks alone count as an empty caption, which brings the placeholder back.
    type(designer(), "caption", "  \n");
    EXPECT_EQ(textOf(designer(), "caption"), "Type Caption Here");
    EXPECT_EQ(ink(), Qt::white);

    // A click clears only the exact placeholder. A caption that merely begins with the same words
    // is kept, less its final line break.
    type(designer(), "caption", "Type Caption Here, too\n");
    click(box);
    EXPECT_EQ(textOf(designer(), "caption"), "Type Caption Here, too");

    // The limit is 120 characters, so 118 leave room for two. Of the pasted text only the a and
    // the line break fit, the latter turned into a blank, and the Z typed afterwards is refused.
    type(designer(), "caption", QString(118, 'x'));
    QGuiApplication::clipboard()->setText("a\nbc");
    press(box, Qt::Key_V, Qt::ControlModifier);
    press(box, Qt::Key_Z);
    EXPECT_EQ(textOf(designer(), "caption"), QString(118, 'x') + "a ");

    // An emoji is one character, and one that does not fit is left out whole, never half of it.
    QGuiApplication::clipboard()->setText("🎄");
    press(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(textOf(designer(), "caption"), QString(118, 'x') + "a ");
    press(box, Qt::Key_Backspace);
    // The backspace leaves 119 characters, so the emoji becomes the 120th. The limit must count
    // characters and not QString units, of which there are then 121.
    press(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(textOf(designer(), "caption"), QString(118, 'x') + "a🎄");

    // Escape pressed in the caption box must not close the designer around it.
    press(box, Qt::Key_Escape);
    EXPECT_TRUE(designer().isVisible());
}

TEST_F(WallPages, PicturesThatALayoutLeavesTooSmallAreReported)
{
    chooseLayout(designer(), "E6");
    for (int slot : {1, 2, 3, 7})
        placePicture(designer(), "wide.jpg", slotOf(designer(), slot));
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());

    const QString notice = "Images must be resized in order to fit correctly within this layout:    %1\n\r"
                           "Please click on an image to edit.";
    chooseLayout(designer(), "B3"); // two upright slots
    // Slots 3 and 7 hold pictures too, but B3 does not show them, so they are not named.
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(notice.arg("Image 1, Image 2")));

    click(slotOf(designer(), 1));
    click(designer(), "removePicture");
    // Leaving the month and closing raise no notice. It comes when the page is shown, so reopening
    // on September brings it back, now for the second picture only.
    openTab(designer(), "Back");
    closeDesigner();
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
    designer();
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(notice.arg("Image 2")));
    // Index 6 is slot 7, which B3 does not show; its picture stays recorded for a layout that
    // does.
    EXPECT_EQ(page(september).pictures[6], "ProjectImages\\Family_09Image07.jpg") << "hidden, not lost";
}

TEST_F(WallPages, AnOpenEditIsCancelledByWhateverWouldPullItsSlotAway)
{
    struct Case {
        QString tab, option, slot;
        std::function<void()> leave;
    };
    // Each row names the tab, the option that brings up the slot, the slot itself and the step
    // that takes it away. An empty option means the slot is there already.
    const Case cases[]{
        {"Mar", "Text and Image", "imprintSlot", [&] { click(designer(), "Image Only"); }},
        {"Back", "Full Bleed Image", "backCoverFullSlot", [&] { click(designer(), "Page of Text"); }},
        {"Cov", "", "slot1", [&] { closeDesigner(); }},
    };
    for (const auto &[tab, option, slot, leave] : cases) {
        SCOPED_TRACE(tab + ' ' + slot);
        openTab(designer(), tab);
        if (slot == "imprintSlot")
            openTab(designer(), "Imprint Info");
        if (!option.isEmpty())
            click(designer(), option);
        // Unlike placePicture, this leaves the picture editor open, which the rest of the round
        // depends on.
        dragPicture(designer(), "tall.jpg", control(designer(), slot));
        ASSERT_TRUE(isEditingPicture(designer()));
        EXPECT_FALSE(isShown("layoutList"));
        leave();
        EXPECT_FALSE(isEditingPicture(designer()));
        // A cancelled edit must leave no picture file behind, not just no entry in the page.
        EXPECT_THAT(projectPictures(), IsEmpty());
    }
    // Joining both fields checks them at once: the first picture must still be the placeholder and
    // the imprint's must be empty, or the joined text would be longer.
    for (const Page &page : pages().all("Family"))
        EXPECT_EQ(page.pictures[0] + page.imprint.picture, "dragdropimage.gif");
}

TEST_F(WallPages, ASlotShowsWhatWasLastSavedAndOnlyAFilledOneOpens)
{
    openTab(designer(), "Cov");
    chooseLayout(designer(), "C6");
    click(slotOf(designer(), 1));
    EXPECT_FALSE(isEditingPicture(designer()));

    const QPoint upperLeft(20, 20);
    placePicture(designer(), "wide.jpg", slotOf(designer(), 1));
    placePicture(designer(), "wide.jpg", slotOf(designer(), 2));
    EXPECT_GT(colorAt("slot1", upperLeft).red(), 200);

    click(slotOf(designer(), 1));
    click(slotOf(designer(), 2)); // ignored: one edit at a time
    click(designer(), "Invert");
    click(designer(), "preview");
    // Preview is refused while a picture is being edited, and the edit stays open for the save
    // that follows.
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre("Save or cancel the picture first."));
    click(designer(), "savePicture");
    // Inverting turns a red value above 200 into one below 55. The limit of 60 leaves a little
    // room for JPEG rounding.
    EXPECT_LT(colorAt("slot1", upperLeft).red(), 60);
    // Both slots were filled from the same source, so this shows that each keeps its own copy.
    EXPECT_GT(colorAt("slot2", upperLeft).red(), 200);
    // The front cover's number is written as a blank and a 0, where months have two digits such as
    // 09.
    EXPECT_THAT(projectPictures(), ElementsAre("Family_ 0Image01.jpg", "Family_ 0Image02.jpg"));

    // With its file gone, the slot turns grey and counts as empty: a click opens no editor and
    // raises no message.
    QFile::remove(installation->resolve(page(0).pictures[1]));
    openTab(designer(), "Cov");
    click(slotOf(designer(), 2));
    EXPECT_EQ(colorAt("slot2", upperLeft), QColor(225, 225, 225));
    EXPECT_FALSE(isEditingPicture(designer()));
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
}

TEST_F(WallPages, TicksAreStoredByPreviewAndOrderButNotByClosing)
{
    installation->dateSets().replace(
        {{.set = "Scouts", .date = {2027, 5, 1}}, {.set = "Scouts", .date = {2027, 6, 1}}});
    // Reads the ticks in a fixed order: the project's own dates, those of Family 2, then the
    // Scouts set, for which its last date stands.
    const auto stored = [&] {
        return QList{installation->dayTexts().get("Family", 5).checked,
                     installation->dayTexts().get("Family 2", 5).checked,
                     installation->dateSets().all().last().checked};
    };
    const auto toggleBoth = [&] {
        openTab(designer(), "Dates");
        toggleTick(designer(), "myDateSets", "Family 2");
        toggleTick(designer(), "otherDateSets", "Scouts");
    };

    toggleBoth();
    EXPECT_THAT(desktop.notes, ElementsAre(HasText("must be selected every time")));
    // Answering no to the question about the empty cover stops the order before the approval
    // window.
    desktop.answers = {false};
    click(designer(), "order");
    EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(HasText("no image on your cover page")));
    EXPECT_FALSE(shownWindow("approval"));
    closeDesigner();
    // Neither the refused order nor closing has stored the two new ticks.
    EXPECT_THAT(stored(), ElementsAre(true, false, false));

    toggleBoth();
    inModal([&] { click(designer(), "preview"); }, "printwallcalendar");
    EXPECT_THAT(stored(), ElementsAre(true, true, true));
    closeDesigner();
    // A reopened designer does not tick Family 2 although its stored value is true, which is why
    // the note asks for it every time. The Scouts tick does come back.
    EXPECT_THAT(tickedItems(designer(), "myDateSets"), ElementsAre("Family"));
    EXPECT_THAT(tickedItems(designer(), "otherDateSets"), ElementsAre("Scouts"));

    // Family 2 starts unticked and Scouts ticked, so toggling both turns the first on and the
    // second off. The order must store exactly that.
    toggleBoth();
    openTab(designer(), "Cov");
    placePicture(designer(), "wide.jpg", slotOf(designer(), 1));
    click(designer(), "order");
    EXPECT_THAT(desktop.takeMessages(), IsEmpty());
    EXPECT_THAT(stored(), ElementsAre(true, true, false));
    ASSERT_TRUE(shownWindow("approval"));
    click(*shownWindow("approval"), "I Disagree");
}

TEST_F(WallPages, TheBackCoverKeepsItsPictureAndYearThroughEveryKind)
{
    const auto isChosen = [&](const QString &option) {
        return control<QRadioButton>(designer(), option).isChecked();
    };
    openTab(designer(), "Back");
    EXPECT_TRUE(isChosen("backCoverKindA"));

    click(designer(), "Annual Calendar 1 Photo in Middle");
    click(designer(), "backCoverYearSlot");
    EXPECT_FALSE(isEditingPicture(designer())) << "the placeholder could be saved and printed";
    type(designer(), "backCoverYear", "2031");
    placePicture(designer(), "wide.jpg", control(designer(), "backCoverYearSlot"));
    // This kind uses neither picture nor year, yet passing through it must leave both stored.
    click(designer(), "3 Columns of Text");
    EXPECT_EQ(page(13).backCoverCode, "F");
    click(designer(), "Full Bleed Image");
    // The picture placed in the year slot must reappear here. A grey area has equal channels and
    // would give a difference of 0, so more than 150 means a coloured picture.
    EXPECT_GT(colorAt("backCoverFullSlot", {50, 50}).red() - colorAt("backCoverFullSlot", {50, 50}).blue(),
              150);
    EXPECT_EQ(page(13).pictures[0], "ProjectImages\\Family_13Image01.jpg");
    EXPECT_EQ(page(13).backCoverYear, 2031);

    // A stored D must also select its option when the page is loaded, not only when it is clicked.
    prepare(13, [](Page &page) { page.backCoverCode = "D"; });
    openTab(designer(), "Back");
    EXPECT_TRUE(isChosen("Page of Text"));
}

TEST_F(WallPages, APictureFromTheFrameDialogIsRecordedOnlyOnceSaved)
{
    openTab(designer(), "Back");
    click(designer(), "Annual Calendar 1 Photo in Middle");
    desktop.paths = {installation.root() + "/photos/wide.jpg"};
    const auto clickBackground = [&] { clickAt(control(designer(), "backCoverBackground"), {10, 30}); };

    clickBackground();
    EXPECT_FALSE(shownWindow("imagelookup")) << "a plain colour takes no click";

    chooseTheme(designer(), "Grass");
    clickBackground();
    QWidget *dialog = shownWindow("imagelookup");
    ASSERT_TRUE(dialog);
    // Choosing a file only opens the dialog; until it is saved the page keeps its placeholder.
    EXPECT_EQ(page(13).pictures[0], "dragdropimage.gif");
    // Another page comes into view while the dialog is open. Saving must still go to page 13,
    // where the dialog began, and leave May alone.
    openTab(designer(), "May");
    zoomToCover(*dialog);
    click(*dialog, "savePicture");
    EXPECT_EQ(page(13).pictures[0], "ProjectImages\\Family_13Image01.jpg");
    EXPECT_EQ(page(5).pictures[0], "dragdropimage.gif");
}

TEST_F(WallPages, TheTabKeyFollowsTheReadingOrder)
{
    // Only these widgets are compared; the Tab key may stop at others in between.
    const QStringList landmarks{"editStart", "order",   "layoutList", "editDatePageLayout", "pageTabs",
                                "slot1",     "caption", "browse",     "thumbnails"};
    QStringList passed{landmarks.first()};
    control(designer(), landmarks.first()).setFocus();
    // Fifty presses bound the loop in case focus circles without reaching a landmark, and the
    // shorter list then fails the comparison. A landmark met twice is recorded twice and fails as
    // well.
    for (int presses = 0; presses < 50 && passed.size() < landmarks.size(); ++presses) {
        press(*designer().focusWidget(), Qt::Key_Tab);
        if (landmarks.contains(designer().focusWidget()->objectName()))
            passed << designer().focusWidget()->objectName();
    }
    EXPECT_EQ(passed, landmarks);
}

TEST_F(WallPages, EveryViewFitsASmallScreen)
{
    const auto check = [&](const QString &view) {
        EXPECT_TRUE(fitsSmallScreen(designer())) << view;
        // The file name takes the view's first word in lower case, so Imprint Info becomes
        // wall-imprint. Two views with the same first word would overwrite each other's picture.
        screenshot(designer(), "wall-" + view.toLower().section(' ', 0, 0));
    };
    chooseLayout(designer(), "D5");
    openTab(designer(), "Imprint Info");
    // The imprint tool hides its line and slot until a kind is chosen, so one is picked to have
    // the slot in view when the size is checked.
    click(designer(), "Image Only");
    for (const QString tool : {"Imprint Info", "Dates", "Themes", "Layouts"}) {
        openTab(designer(), tool);
        check(tool);
    }
    dragPicture(designer(), "tall.jpg", slotOf(designer(), 1));
    zoomToCover(designer());
    check("editing");
    click(designer(), "cancelPicture");
    openTab(designer(), "Back");
    for (const QString kind :
         {"Phone Number Directory", "Annual Calendar 1 Photo in Middle", "Full Bleed Image"}) {
        click(designer(), kind);
        check("back-" + kind);
    }
}

} // namespace
} // namespace tovalin::test
