#include "order/sendbutton.h"

#include <QFocusEvent>
#include <QTimer>

#include <utility>

namespace tovalin {

SendButton::SendButton(QWidget *parent)
    : QPushButton("  Send", parent)
{
    setObjectName("send");
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &SendButton::trigger); // by the space bar or a screen reader
}

void SendButton::focusInEvent(QFocusEvent *event)
{
    QPushButton::focusInEvent(event);
    // A dialog that is shown again feigns the Tab key to the widget that will get its focus back.
    if (hasFocus() && (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason))
        trigger();
}

void SendButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        trigger();
}

void SendButton::trigger()
{
    if (std::exchange(m_triggered, true))
        return;
    QTimer::singleShot(0, this, [this] {
        Q_EMIT triggered();
        m_triggered = false;
    });
}

} // namespace tovalin
