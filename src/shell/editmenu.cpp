/*
 * Sends editing commands to the text control that last received the focus. A filter on the whole
 * application notes that control, `target` decides whether it can still be used, and `send` turns
 * a command into a key press for it. The filter also catches Ctrl+R and sends Redo in its place.
 */
#include "shell/editmenu.h"

#include <QApplication>
#include <QKeyEvent>

namespace tovalin {
namespace {

struct Entry {
    const char *text; ///< null for a separator
    QKeySequence::StandardKey command;
};

// The keys are only shown: text controls know them already, all but Ctrl+R.
constexpr Entry entries[] = {
    {"Undo\tCTRL+Z", QKeySequence::Undo},
    {"Redo\tCTRL+R", QKeySequence::Redo},
    {},
    {"Cu&t\tCtrl+X", QKeySequence::Cut},
    {"&Copy\tCtrl+C", QKeySequence::Copy},
    {"&Paste\tCtrl+V", QKeySequence::Paste},
    {"Cle&ar", QKeySequence::Delete},
    {"Se&lect All\tCtrl+A", QKeySequence::SelectAll},
};

bool isTextControl(const QObject &object)
{
    // `inherits` matches derived classes too, so a `QSpinBox` counts through `QAbstractSpinBox`.
    return std::ranges::any_of(std::array{"QLineEdit", "QPlainTextEdit", "QTextEdit", "QAbstractSpinBox"},
                               [&](const char *type) { return object.inherits(type); });
}

} // namespace

EditMenu::EditMenu(QWidget *parent)
    : QMenu("&Edit", parent)
{
    for (const Entry &entry : entries) {
        if (entry.text)
            addAction(entry.text, this, [this, entry] { send(entry.command); });
        else
            addSeparator();
    }
    // Worked out anew at each opening, because the target changes with the focus.
    connect(this, &QMenu::aboutToShow, this, [this] {
        for (QAction *action : actions())
            action->setEnabled(target());
    });
    qApp->installEventFilter(this);
}

bool EditMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && isTextControl(*watched))
        m_lastTextControl = static_cast<QWidget *>(watched);

    const bool isRedo = event->type() == QEvent::KeyPress && watched == m_lastTextControl
                        && static_cast<QKeyEvent *>(event)->keyCombination() == (Qt::CTRL | Qt::Key_R);
    if (isRedo)
        send(QKeySequence::Redo);
    // True keeps Ctrl+R from the control, which has been sent Redo already.
    return isRedo;
}

QWidget *EditMenu::target() const
{
    QWidget *control = m_lastTextControl;
    // A window remembers its focus widget while another window is active, so this still holds when
    // the menu's window has taken over.
    return control && control->isVisible() && control->window()->focusWidget() == control ? control : nullptr;
}

/// As a key press, which every kind of text control understands and a read-only one declines.
void EditMenu::send(QKeySequence::StandardKey command)
{
    QWidget *control = target();
    if (!control)
        return;
    // Without a selection the Delete key would remove the character after the cursor, so Clear
    // does nothing then.
    if (command == QKeySequence::Delete
        && control->inputMethodQuery(Qt::ImCurrentSelection).toString().isEmpty())
        return;
    // Takes the platform's first binding, which for Redo need not be the Ctrl+R that the menu
    // shows.
    const QKeyCombination keys = QKeySequence(command)[0];
    QKeyEvent press(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
    QCoreApplication::sendEvent(control, &press);
}

} // namespace tovalin
