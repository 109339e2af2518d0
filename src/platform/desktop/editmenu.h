#pragma once

#include <QMenu>

class QMenuBar;

namespace tovalin {

/// The standard editing commands, for the text control in which the user is typing.
class EditMenu : public QMenu
{
    Q_OBJECT

public:
    /// Whose text controls the menu works on.
    enum class Reach {
        OwnWindow, ///< those of the window that holds the menu
        /// Those of whichever window the user was typing in. Reaching for the menu activates its own window,
        /// so the control no longer has the focus by then.
        AnyWindow,
    };

    EditMenu(Reach reach, QWidget *parent);

private:
    QWidget *target() const;
    void send(QKeySequence::StandardKey command);

    Reach m_reach;
};

/// Gives a window other than the application window a menu bar of its own, with the Edit pad alone, so that
/// its texts can be edited while it holds up the application window. The bar goes above the window's layout,
/// which the window may get after this call but must have by the time it is shown.
void addEditMenuBar(QWidget &window);

/// Keeps the access keys of the main menu's pads from typing their letters into a text control, in a window
/// that has no such pad.
void keepPadKeysFromTyping(const QMenuBar &mainMenu);

} // namespace tovalin
