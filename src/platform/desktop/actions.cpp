#include "platform/desktop/actions.h"

#include "platform/desktop/desktop.h"

#include <QPointer>

namespace tovalin {

namespace {

/// Runs `action` and tells what went wrong, if anything did.
std::optional<QString> failureOf(const std::function<void()> &action)
{
    try {
        action();
        return std::nullopt;
    } catch (const std::bad_alloc &) {
        return "There is not enough memory for this.";
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
}

} // namespace

bool guarded(QWidget *window, const std::function<void()> &action)
{
    const QPointer<QWidget> parent = window; // the action may be the end of its own window
    const auto failure = failureOf(action);
    if (failure)
        desktop().showMessage(parent, {"Tovalin", *failure, Message::Icon::Stop});
    return !failure;
}

bool mayClose(QWidget *window, const std::function<void()> &store)
{
    const auto failure = failureOf(store);
    if (!failure)
        return true;
    return desktop().showMessage(window,
                                 {"Tovalin", *failure + "\n\nClose anyway and lose your last changes?",
                                  Message::Icon::Stop, Message::Buttons::YesNoWithNoPreselected});
}

} // namespace tovalin
