#include "platform/desktop/actions.h"

#include "platform/desktop/desktop.h"

#include <QPointer>

namespace tovalin {

bool guarded(QWidget *window, const std::function<void()> &action)
{
    const QPointer<QWidget> parent = window; // the action may be the end of its own window
    QString reason;
    try {
        action();
        return true;
    } catch (const std::bad_alloc &) {
        reason = "There is not enough memory for this.";
    } catch (const std::exception &error) {
        reason = QString::fromUtf8(error.what());
    }
    desktop().showMessage(parent, {"Tovalin", reason, Message::Icon::Stop});
    return false;
}

} // namespace tovalin
