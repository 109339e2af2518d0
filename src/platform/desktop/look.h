#pragma once

#include <QColor>

class QWidget;

namespace tovalin {

/// What a widget is to its window. How each role looks is written in look.qss.
enum class Role {
    Title,   ///< label: the largest text of a window
    Heading, ///< label: over a group of controls
    Hint,    ///< label: quiet help
    Alert,   ///< label: a warning in a frame, for one that comes and goes
    Notice,  ///< label: a piece of advice in a frame
    Compact, ///< tab bar or tool button: many stand in little room
    Primary, ///< button: the way forward, one to a window
    Link,    ///< button: leads to a web page
    Card,    ///< QFrame: a white panel
    Stage,   ///< QFrame: the grey ground on which a page or picture lies
    Banner,  ///< QFrame: a band in the accent colour, with white labels and links
    Note,    ///< label: a passing note
};

/// The program's colours, for widgets that paint themselves.
namespace look {
inline constexpr QColor accent(0x1f, 0x6f, 0x78);
inline constexpr QColor highlight(0xe8, 0xa1, 0x3a);
inline constexpr QColor ink(0x22, 0x2b, 0x2e);
inline constexpr QColor quietInk(0x5c, 0x68, 0x6c);
inline constexpr QColor line(0xcf, 0xd5, 0xd4);
inline constexpr QColor stage(0xdf, 0xe3, 0xe2);
inline constexpr QColor window(0xf5, 0xf5, 0xf2);
} // namespace look

/// Gives the application its style, palette and font. They are light whatever the desktop's are,
/// because the user judges colours that will be printed on white paper.
void applyLook();

namespace detail {
void storeRole(QWidget *widget, Role role);
}

/// Call it before the widget is shown. Returns the widget, so that it can wrap a `new`.
template <typename Widget>
Widget *setRole(Widget *widget, Role role)
{
    detail::storeRole(widget, role);
    return widget;
}

} // namespace tovalin
