#pragma once

#include <QWidget>

#include <functional>

// Where a user's action begins, and so where its errors end.

namespace tovalin {

/// Runs `action`. If it throws, shows the reason in a message box over `window` and returns false.
bool guarded(QWidget *window, const std::function<void()> &action);

/// Runs `store` for a window that is about to close. If it throws, shows the reason and lets the user choose
/// between keeping the window, with what is typed in it, and closing it all the same.
bool mayClose(QWidget *window, const std::function<void()> &store);

namespace detail {

template <typename Window, typename Action>
auto boundTo(Window *window, Action action)
{
    if constexpr (std::is_member_function_pointer_v<Action>)
        return std::bind_front(action, window);
    else
        return action;
}

template <typename Class, typename... Arguments, typename Action>
auto guardedSlot(void (Class::*)(Arguments...), QWidget *window, Action action)
{
    if constexpr (std::is_invocable_v<const Action &>)
        return [window, action] { guarded(window, action); };
    else
        return [window, action](Arguments... arguments) { guarded(window, [&] { action(arguments...); }); };
}

} // namespace detail

/// Like QObject::connect(), with `action` guarded. The action takes all of the signal's arguments or none,
/// and is a function object or a member function of `window`.
template <typename Sender, typename Signal, typename Window, typename Action>
QMetaObject::Connection onAction(const Sender *sender, Signal signal, Window *window, Action action)
{
    return QObject::connect(sender, signal, window,
                            detail::guardedSlot(signal, window, detail::boundTo(window, action)));
}

} // namespace tovalin
