/*
 * Checks the Edit pad that is added to a window and the guard that stops the main menu's Alt keys
 * from typing letters elsewhere. The helper window holds a text box and a button, so a test can
 * move the focus between something editable and something that is not. Its choose() opens the pad,
 * looks up an entry and triggers it if enabled, so one call both tells the state and carries out
 * the command.
 */
#include "platform/desktop/editmenu.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>

using namespace testing;

namespace tovalin::test {
namespace {

/// A window of the program's own, with the Edit pad, a text box and a button.
class Dialog
{
public:
    Dialog()
    {
        addEditMenuBar(window); // before the layout, as most windows do
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(button);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }

    QMenuBar &bar() const { return *window.findChild<QMenuBar *>(); }

    /// Opens the pad and chooses the entry, if it is enabled; returns whether it was.
    bool choose(const QString &text)
    {
        QMenu &pad = *bar().actions().first()->menu();
        // popup() returns at once, unlike exec(), and announces the menu first, so entries that
        // are updated on opening are current when read.
        pad.popup({});
        const QList<QAction *> entries = pad.actions();
        // Drops the mnemonic mark and the shortcut, so "Cu&t\tCtrl+X" is found as "Cut". The text
        // must name an existing entry, because the result is dereferenced directly.
        QAction *entry = *std::ranges::find(entries, text, [](const QAction *action) {
            return action->text().remove('&').section('\t', 0, 0);
        });
        const bool isEnabled = entry->isEnabled();
        pad.hide();
        if (isEnabled)
            entry->trigger();
        return isEnabled;
    }

    // Declared before the box and the button, which take it as their parent while the members are
    // initialised.
    QDialog window;
    QLineEdit *box = new QLineEdit("Party", &window);
    QPushButton *button = new QPushButton("OK", &window);
};

TEST(EditPad, WorksOnTheTextThatHasTheFocusInItsOwnWindowOnly)
{
    QWidget other;
    auto *typedElsewhere = new QLineEdit("Elsewhere", &other);
    other.show();
    typedElsewhere->setFocus();

    Dialog dialog;
    EXPECT_EQ(dialog.window.layout()->menuBar(), &dialog.bar());
    dialog.button->setFocus();
    for (const char *command : {"Undo", "Cut", "Paste", "Select All"})
        EXPECT_FALSE(dialog.choose(command)) << command << " is not greyed";
    EXPECT_EQ(typedElsewhere->text(), "Elsewhere");

    dialog.box->setFocus();
    // Cut empties the box of "Party", and two pastes then put it back twice.
    for (const char *command : {"Select All", "Cut", "Paste", "Paste"})
        EXPECT_TRUE(dialog.choose(command)) << command << " is greyed";
    EXPECT_EQ(dialog.box->text(), "PartyParty");
    EXPECT_EQ(typedElsewhere->text(), "Elsewhere");
}

TEST(EditPad, TheMainMenusPadKeysTypeNothingInAWindowThatLacksThosePads)
{
    QMenuBar mainMenu;
    mainMenu.addMenu("&File");
    mainMenu.addAction("&Settings");
    keepPadKeysFromTyping(mainMenu);

    Dialog dialog;
    dialog.box->clear();
    QTest::keyClick(dialog.box, Qt::Key_F, Qt::AltModifier);
    QTest::keyClick(dialog.box, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(dialog.box->text(), "");
    EXPECT_FALSE(QApplication::activePopupWidget());

    QTest::keyClick(dialog.box, Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(QApplication::activePopupWidget()) << "the window's own pad opens";
    // An open popup would take the next key, so it is closed before the letter is sent to the box.
    QApplication::activePopupWidget()->close();
    QTest::keyClick(dialog.box, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(dialog.box->text(), "g") << "only the pads' keys are held back";
}

} // namespace
} // namespace tovalin::test
