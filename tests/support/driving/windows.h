#pragma once

#include "support/matchers.h"

#include <QWidget>

#include <functional>
#include <vector>

// Drives real windows with mouse and key events, as a user would. A control is named by its object name, its
// accessible name or the text that it shows (outer blanks and access-key marks aside). What a user could not
// do, such as clicking a hidden or disabled button, throws and so fails the test.

namespace tovalin::test {

/// Its class, name and text, for the message of a failure.
QString describe(const QWidget &widget);

/// Shows the window and gives it the keyboard.
void showWindow(QWidget &window);

/// The visible window with this object name, or null.
QWidget *shownWindow(const QString &name);

/// Delivers pending events, deferred deletions among them.
void settle();

QWidget &findControl(const QWidget &parent, const QString &name, const QMetaObject &type);

/// The control of that name; a visible one is preferred to a hidden one.
template <class Control = QWidget>
Control &control(const QWidget &parent, const QString &name)
{
    return dynamic_cast<Control &>(findControl(parent, name, Control::staticMetaObject));
}

/// What a label, button, text box, spinner or drop-down list shows.
QString textOf(const QWidget &parent, const QString &name);

/// The entries of a list (its first column), a drop-down list or a row of tabs.
QStringList itemsOf(const QWidget &parent, const QString &name);

void click(QWidget &widget);
void click(const QWidget &parent, const QString &name);
void clickAt(QWidget &widget, const QPoint &position);
void doubleClickAt(QWidget &widget, const QPoint &position);

/// Gives the widget the focus and presses one key.
void press(QWidget &widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// Types over the whole content of a text box or spinner, which keeps the focus.
void type(const QWidget &parent, const QString &name, const QString &text);

/// Chooses an entry of a list or a drop-down list by its text.
void pick(const QWidget &parent, const QString &name, const QString &item);
void doubleClickItem(const QWidget &parent, const QString &name, const QString &item);

/// Clicks the visible tab with this text.
void openTab(const QWidget &parent, const QString &text);

/// Chooses from the window's menu bar: `chooseMenu(window, {"File", "Exit"})`.
void chooseMenu(const QWidget &window, const QStringList &path);
/// Whether the menu bar offers the entry, rather than greying it.
bool isOffered(const QWidget &window, const QStringList &path);

/// What to do inside a modal window. The window is closed afterwards if the steps leave it open or fail.
struct Visit {
    QString window; ///< its object name
    std::function<void(QWidget &)> steps;
};

/// Runs an action that opens these modal windows, one after the other:
///
///     inModal([&] { click(main, "Settings"); }, "settings", [](QWidget &settings) { ... });
///
/// Calls nest. A modal window that nobody expects fails the test and is closed, so nothing hangs.
void inModals(const std::function<void()> &action, std::vector<Visit> visits);
void inModal(const std::function<void()> &action, const QString &window,
             std::function<void(QWidget &)> steps = {});

/// Saves the window as `build/screenshots/<name>.png`.
void screenshot(QWidget &window, const QString &name);

/// Shrinks the window to a 1024 x 768 screen and checks that it fits, with no visible label or button cut
/// off: `EXPECT_TRUE(fitsSmallScreen(window))`.
testing::AssertionResult fitsSmallScreen(QWidget &window);

} // namespace tovalin::test
