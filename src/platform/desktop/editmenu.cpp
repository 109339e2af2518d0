#include "platform/desktop/editmenu.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <utility>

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
    return std::ranges::any_of(std::array{"QLineEdit", "QPlainTextEdit", "QTextEdit", "QAbstractSpinBox"},
                               [&](const char *type) { return object.inherits(type); });
}

/// Whether the control has a step to take back, or one to take again.
bool hasStep(const QWidget &control, QKeySequence::StandardKey command)
{
    const bool isUndo = command == QKeySequence::Undo;
    const auto *line = qobject_cast<const QLineEdit *>(&control);
    if (const auto *spinner = qobject_cast<const QAbstractSpinBox *>(&control))
        line = spinner->findChild<const QLineEdit *>();
    if (line)
        return isUndo ? line->isUndoAvailable() : line->isRedoAvailable();
    const QTextDocument *document = nullptr;
    if (const auto *edit = qobject_cast<const QTextEdit *>(&control))
        document = edit->document();
    else if (const auto *plain = qobject_cast<const QPlainTextEdit *>(&control))
        document = plain->document();
    return document && (isUndo ? document->isUndoAvailable() : document->isRedoAvailable());
}

/// As a key press, which every kind of text control understands and a read-only one declines.
void sendCommand(QWidget &control, QKeySequence::StandardKey command)
{
    if (command == QKeySequence::Delete
        && control.inputMethodQuery(Qt::ImCurrentSelection).toString().isEmpty())
        return;
    const QKeyCombination keys = QKeySequence(command)[0];
    QKeyEvent press(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
    QCoreApplication::sendEvent(&control, &press);
}

/// What every Edit pad of the program relies on, once for the whole application: the text control in which
/// the user was typing last, the key Ctrl+R, and the keys of pads that a window lacks.
class Typing : public QObject
{
public:
    static Typing &instance()
    {
        static auto *typing = new Typing;
        return *typing;
    }

    QWidget *lastControl() const { return m_lastControl; }

    /// The control that has the focus in the window, or that lent it to the window's menu bar, which holds it
    /// while the user walks the bar with the keys.
    QWidget *focusIn(const QWidget &window) const
    {
        QWidget *focus = window.focusWidget();
        const bool isLent = qobject_cast<QMenuBar *>(focus) && m_lender && m_lender->window() == &window;
        return isLent ? m_lender.data() : focus;
    }

    void reserve(QKeyCombination padKey) { m_padKeys << padKey; }

private:
    Typing()
        : QObject(qApp)
    {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, &Typing::focusMoved);
    }

    void focusMoved(QWidget *old, QWidget *now)
    {
        if (qobject_cast<QMenuBar *>(now)) {
            if (old && old->window() == now->window())
                m_lender = old;
            return;
        }
        if (!qobject_cast<QMenuBar *>(old) || !m_lender || old->window() != m_lender->window())
            return;
        if (now && now->window() == m_lender->window()) {
            // A bar that hands the focus on to another control of its window does not give it back: only now
            // has the control that lent it lost it.
            const QPointer<QWidget> lender = std::exchange(m_lender, nullptr);
            if (now != lender)
                leave(*lender, Qt::OtherFocusReason);
        } else if (m_lender->isVisible() && !m_lender->isActiveWindow()) {
            // Nor does a bar whose window goes inactive, which keeps the focus of the window: the control is
            // left as it would have been, and takes the focus again once its window is active again.
            const QPointer<QWidget> lender = std::exchange(m_lender, nullptr);
            leave(*lender, Qt::ActiveWindowFocusReason);
            if (lender)
                lender->setFocus(Qt::ActiveWindowFocusReason);
        }
    }

    static void leave(QWidget &control, Qt::FocusReason reason)
    {
        if (!isTextControl(control))
            return;
        QFocusEvent lost(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(&control, &lost);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::KeyPress)
            || !isTextControl(*watched))
            return false;
        auto *control = static_cast<QWidget *>(watched);
        if (type == QEvent::FocusIn) {
            m_lastControl = control;
            return false;
        }
        if (type == QEvent::FocusOut) {
            if (static_cast<QFocusEvent *>(event)->reason() != Qt::MenuBarFocusReason)
                return false;
            // The menu bar only borrows the focus, as a menu does, and gives it back: the control keeps the
            // selection that the pad is to cut or copy, and goes on being typed in.
            QFocusEvent lent(QEvent::FocusOut, Qt::PopupFocusReason);
            QCoreApplication::sendEvent(control, &lent);
            return true;
        }
        const QKeyCombination keys = static_cast<QKeyEvent *>(event)->keyCombination();
        if (keys == (Qt::CTRL | Qt::Key_R) && control == m_lastControl) {
            sendCommand(*control, QKeySequence::Redo);
            return true;
        }
        // A pad of the control's window would have taken its key before the control saw it.
        return m_padKeys.contains(keys);
    }

    QPointer<QWidget> m_lastControl;
    QPointer<QWidget> m_lender;
    QList<QKeyCombination> m_padKeys;
};

/// Puts a menu bar above its window's layout once the window is polished, which it is before it is first
/// shown and sized.
class MenuBarPlacer : public QObject
{
public:
    explicit MenuBarPlacer(QMenuBar &bar)
        : QObject(&bar)
        , m_bar(bar)
    {
        bar.parentWidget()->installEventFilter(this);
    }

private:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            QLayout *layout = static_cast<QWidget *>(watched)->layout();
            Q_ASSERT_X(layout, "addEditMenuBar", "the window has no layout by the time it is shown");
            if (layout)
                layout->setMenuBar(&m_bar);
            deleteLater();
        }
        return false;
    }

    QMenuBar &m_bar;
};

} // namespace

EditMenu::EditMenu(Reach reach, QWidget *parent)
    : QMenu("&Edit", parent)
    , m_reach(reach)
{
    Typing::instance();
    for (const Entry &entry : entries) {
        if (entry.text)
            addAction(entry.text, this, [this, entry] { send(entry.command); });
        else
            addSeparator();
    }
    connect(this, &QMenu::aboutToShow, this, [this] {
        QWidget *control = target();
        for (qsizetype index = 0; QAction * action : actions()) {
            const QKeySequence::StandardKey command = entries[index++].command;
            const bool isStep = command == QKeySequence::Undo || command == QKeySequence::Redo;
            action->setEnabled(control && (!isStep || hasStep(*control, command)));
        }
    });
}

QWidget *EditMenu::target() const
{
    const Typing &typing = Typing::instance();
    QWidget *control =
        m_reach == Reach::AnyWindow ? typing.lastControl() : typing.focusIn(*parentWidget()->window());
    const bool isTyping = control && isTextControl(*control) && control->isVisible()
                          && typing.focusIn(*control->window()) == control;
    return isTyping ? control : nullptr;
}

void EditMenu::send(QKeySequence::StandardKey command)
{
    if (QWidget *control = target())
        sendCommand(*control, command);
}

void addEditMenuBar(QWidget &window)
{
    auto *bar = new QMenuBar(&window);
    bar->addMenu(new EditMenu(EditMenu::Reach::OwnWindow, bar));
    if (window.layout())
        window.layout()->setMenuBar(bar);
    else
        new MenuBarPlacer(*bar);
}

void keepPadKeysFromTyping(const QMenuBar &mainMenu)
{
    for (const QAction *pad : mainMenu.actions()) {
        if (const QKeySequence key = QKeySequence::mnemonic(pad->text()); !key.isEmpty())
            Typing::instance().reserve(key[0]);
    }
}

} // namespace tovalin
