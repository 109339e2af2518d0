#pragma once

#include <QMenu>
#include <QPointer>

namespace tovalin {

/// The standard editing commands, for the text control in which the user is typing, in whichever window.
class EditMenu : public QMenu
{
    Q_OBJECT

public:
    explicit EditMenu(QWidget *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *target() const;
    void send(QKeySequence::StandardKey command);

    /// Reaching for the menu activates its window, so the control no longer has the focus by then.
    QPointer<QWidget> m_lastTextControl;
};

} // namespace tovalin
