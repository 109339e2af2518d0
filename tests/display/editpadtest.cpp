#include "common/data/installation.h"
#include "shell/applicationwindow.h"
#include "support/driving/windowtest.h"
#include "xserver.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>

using namespace testing;

namespace tovalin::test {
namespace {

constexpr int patience = 10'000; // milliseconds

/// Presses keys on the server's own keyboard, such as "alt+e", so that the server decides which window
/// takes them. They arrive with the next turns of the event loop.
void pressWithRealKeyboard(const QStringList &keys)
{
    if (QProcess::execute("xdotool", QStringList{"key", "--delay", "20"} + keys) != 0)
        throw Error("xdotool could not press " + keys.join(' '));
}

QMenu *shownMenu()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

/// The pad that the window's own menu bar opens, once it is shown.
QMenu &openedPad(const QWidget &window)
{
    EXPECT_TRUE(QTest::qWaitFor([] { return shownMenu(); }, patience)) << "no pad opened";
    QMenu *pad = shownMenu();
    if (!pad || pad->parentWidget()->window() != &window)
        throw Error("No pad of " + describe(window) + " is open");
    return *pad;
}

QAction &entry(const QWidget &menu, const QString &text)
{
    for (QAction *action : menu.actions()) {
        if (action->text().remove('&').section('\t', 0, 0) == text)
            return *action;
    }
    throw Error("No menu entry " + text);
}

/// Clicks "Edit" on the window's menu bar and then the entry, as a user does with the mouse.
void chooseFromEditPad(QWidget &window, const QString &text)
{
    auto *bar = window.findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar)
        throw Error(describe(window) + " has no menu bar");
    pressWithRealMouse(*bar, bar->actionGeometry(&entry(*bar, "Edit")).center());
    QMenu &pad = openedPad(window);
    QAction &command = entry(pad, text);
    EXPECT_TRUE(command.isEnabled()) << text.toStdString();
    pressWithRealMouse(pad, pad.actionGeometry(&command).center());
    EXPECT_TRUE(QTest::qWaitFor([] { return !shownMenu(); }, patience));
    settle();
}

/// Selects the characters of `part` from `start` on, with the keys.
void select(QWidget &box, int start, const QString &part)
{
    QTest::keyClick(&box, Qt::Key_Home);
    for (int character = 0; character < start; ++character)
        QTest::keyClick(&box, Qt::Key_Right);
    for (int character = 0; character < part.size(); ++character)
        QTest::keyClick(&box, Qt::Key_Right, Qt::ShiftModifier);
}

TEST(EditPadOfAWizard, CutsWhatIsSelectedWhenReachedWithTheKeys)
{
    ScriptedDesktop desktop;
    TestInstallation installation;
    ApplicationWindow window(*installation, productTable());
    showWindow(window);

    inModal([&] { click(window, "createWall"); }, "snewcalendar",
            [&](QWidget &wizard) {
                type(wizard, "name", "Grandma's garden");
                QWidget &box = control(wizard, "name");
                select(box, 0, "Grandma's ");
                pressWithRealKeyboard({"alt+e", "t"});
                EXPECT_TRUE(QTest::qWaitFor([&] { return textOf(wizard, "name") == "garden"; }, patience))
                    << textOf(wizard, "name").toStdString();
                EXPECT_TRUE(box.hasFocus());
            });
}

TEST(EditPadOfAModelessWindow, HandsTheTextThatLentTheFocusBackWhenAnotherWindowIsActivated)
{
    ScriptedDesktop desktop;
    TestInstallation installation;
    installation.addProject(ProductId::Card, "Family");
    ApplicationWindow window(*installation, productTable());
    showWindow(window);
    pick(window, "projects", "Family");
    click(window, "open");
    QWidget &designer = *shownWindow("card");
    QWidget &box = control(designer, "title");
    pressWithRealMouse(box, box.rect().center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.hasFocus(); }, patience));
    QTest::keyClicks(&box, "Summer fest");

    // Alt alone lends the focus to the menu bar; then the user goes to another window, and comes back.
    pressWithRealKeyboard({"alt"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box.hasFocus(); }, patience));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, patience));
    EXPECT_EQ(installation->pages(Product::of(ProductId::Card)).get("Family", 0).texts.at(Page::caption),
              "Summer fest");

    designer.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return designer.isActiveWindow(); }, patience));
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.hasFocus(); }, patience)) << "the menu bar kept the focus";
    pressWithRealKeyboard({"exclam"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return textOf(designer, "title") == "Summer fest!"; }, patience))
        << textOf(designer, "title").toStdString();
    designer.close();
    settle();
}

/// A designer, and a text on one of its pages.
struct Designer {
    ProductId product;
    QString window;
    QString tab;    ///< of the page; none for a product of one page
    QString canvas; ///< of the page, where a designer shows more than one
    QString box;
    int page; ///< the number of the page's row
    int text; ///< the text's position in the row
    bool isModal = true;
};

void PrintTo(const Designer &designer, std::ostream *out)
{
    *out << designer.window.toStdString();
}

class EditPadOnScreen : public WindowTest, public WithParamInterface<Designer>
{
protected:
    EditPadOnScreen() { installation.addProject(GetParam().product, project); }

    /// Opens the project from the main window, as a user does, and runs the steps in its designer.
    void inDesigner(const std::function<void(QWidget &designer, QWidget &box)> &steps)
    {
        ApplicationWindow window(*installation, productTable());
        showWindow(window);
        pick(window, "projects", project);

        const Designer &designer = GetParam();
        const auto visit = [&](QWidget &opened) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&opened));
            if (!designer.tab.isEmpty())
                openTab(opened, designer.tab);
            const QWidget &page = designer.canvas.isEmpty() ? opened : control(opened, designer.canvas);
            QWidget &box = control(page, designer.box);
            pressWithRealMouse(box, box.rect().center());
            ASSERT_TRUE(QTest::qWaitFor([&] { return box.hasFocus(); }, patience));
            steps(opened, box);
        };
        if (designer.isModal) {
            inModal([&] { click(window, "open"); }, designer.window, visit);
        } else {
            click(window, "open");
            visit(*shownWindow(designer.window));
            shownWindow(designer.window)->close();
        }
        settle();
    }

    QString stored()
    {
        const Designer &designer = GetParam();
        return installation->pages(Product::of(designer.product))
            .get(project, designer.page)
            .texts.at(designer.text);
    }

    const QString project = "Family";
};

TEST_P(EditPadOnScreen, MovesAWordAndTakesBackTypingInTheTextBeingTyped)
{
    QString shown;
    inDesigner([&](QWidget &designer, QWidget &box) {
        // A box on one line leaves out the blanks around what is pasted, so the word travels without them.
        QTest::keyClicks(&box, "in Grandma's garden  today");
        select(box, 3, "Grandma's");
        chooseFromEditPad(designer, "Cut");
        QTest::keyClick(&box, Qt::Key_Delete);
        EXPECT_EQ(textOf(designer, GetParam().box), "in garden  today");

        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClick(&box, Qt::Key_Left, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Left);
        pressWithRealKeyboard({"alt+e"});
        const QMenu &pad = openedPad(designer);
        EXPECT_EQ(textOf(designer, GetParam().box), "in garden  today") << "the key typed into the text";
        EXPECT_TRUE(entry(pad, "Paste").isEnabled());
        pressWithRealKeyboard({"p"});
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return textOf(designer, GetParam().box).contains("Grandma"); }, patience));
        EXPECT_EQ(textOf(designer, GetParam().box), "in garden Grandma's today");

        QTest::keyClick(&box, Qt::Key_End); // else the "!" would join the paste, for Undo
        // Once the "!" is there, so are the keys before it.
        pressWithRealKeyboard({"alt+f", "alt+s", "alt+h", "exclam"});
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return textOf(designer, GetParam().box).contains('!'); }, patience));
        EXPECT_EQ(textOf(designer, GetParam().box), "in garden Grandma's today!");
        EXPECT_FALSE(shownMenu());

        chooseFromEditPad(designer, "Undo");
        shown = textOf(designer, GetParam().box);
        EXPECT_EQ(shown, "in garden Grandma's today");
        EXPECT_TRUE(box.hasFocus());

        // Alt alone lends the focus to the menu bar; a click elsewhere leaves the text, which is then stored.
        pressWithRealKeyboard({"alt"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !box.hasFocus(); }, patience));
        const auto &pictures = control<QAbstractScrollArea>(designer, "thumbnails");
        pressWithRealMouse(*pictures.viewport(), pictures.viewport()->rect().bottomRight() - QPoint(4, 4));
        EXPECT_TRUE(QTest::qWaitFor([&] { return pictures.hasFocus(); }, patience));
        EXPECT_EQ(stored(), shown);
    });
    EXPECT_EQ(stored(), shown);
}

INSTANTIATE_TEST_SUITE_P(
    EveryDesigner, EditPadOnScreen,
    Values(Designer{ProductId::Wall, "picalendarwall", "Mar", {}, "caption", 3, Page::caption},
           Designer{ProductId::Annual, "picalendarannual", {}, {}, "caption", 0, Page::caption},
           Designer{ProductId::CdCase, "cdcase", "Mar", {}, "caption", 3, Page::caption},
           Designer{ProductId::Card, "card", {}, {}, "title", 0, Page::caption, false},
           Designer{ProductId::Poster, "poster", {}, {}, "caption", 0, Page::caption},
           Designer{ProductId::Book, "book", "2", "leftPage", "caption1", 2, 0}),
    [](const TestParamInfo<Designer> &info) { return info.param.window.toStdString(); });

} // namespace
} // namespace tovalin::test
