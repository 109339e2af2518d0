#pragma once

#include "content/layouts/pieces/draft.h"

// The house style: how a page looks until a theme restyles it, and for good where no rule reaches.

namespace tovalin::content {

namespace color {
inline const QColor ink{0x26, 0x30, 0x3b};
inline const QColor softInk{0x5c, 0x67, 0x73};
inline const QColor accent{0x2f, 0x5d, 0x86};
inline const QColor rule{0xb4, 0xbf, 0xca};
inline const QColor mist{0xdc, 0xe7, 0xf1};
inline const QColor panel{0xf7, 0xf8, 0xfa};
inline const QList<QColor> confetti{"#ef5b5b", "#ffc13b", "#3cb4e7", "#63c76a", "#b07be0", "#ff8fb3"};
} // namespace color

/// Their sizes are those of a new theme.
namespace type {
inline const Type year{28, true, color::accent};
inline const Type month{16, true, color::accent};
inline const Type weekday{10, true, Qt::white};
inline const Type dayNumber{9, true, color::ink};
inline const Type dayText{8, false, color::softInk};
inline const Type caption{11, true, color::ink};
inline const Type imprintName{14, true, color::ink};
inline const Type imprintAddress{8, false, color::softInk};
inline const Type imprintTagline{12, true, color::ink};
inline const Type cardTitle{14, true, color::ink};
inline const Type cardMessage{9, false, color::ink};
inline const Type posterCaption{26, true, color::ink};
inline const Type body{11, false, color::ink};
} // namespace type

/// The on/off options of the page's theme, as conditions.
namespace option {
inline const QString pictureBorder = "csettings.borderstya";
inline const QString gridLines = "csettings.gridlinesy";
inline const QString weekdayBar = "csettings.weekdaybar";
inline const QString dateArea = "csettings.dateback";
inline const QString smallMonths = "csettings.prevon";
inline const QString messagePanel = "csettings.cardrec1";
} // namespace option

inline const QString always = "1";

inline QString exists(const QString &picture)
{
    return "exists(" + picture + ")";
}

/// The sheets of a wall calendar, of which 0.145 inch is trimmed off all round.
inline constexpr QSizeF wallPaper{11.29, 8.79};

} // namespace tovalin::content
