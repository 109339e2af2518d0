#pragma once

#include "common/data/rows/theme.h"
#include "engine/almanac.h"

namespace tovalin {

struct Layout;

/// What a rectangle is to the rules, which give it the theme's colour for that role. It is its `objcode`.
enum class Fill { Own = 0, Background = 4, DateArea = 5, WeekdayBar = 6, InnerBorder = 8, PictureBorder = 9 };

/// Which objects of a layout take which of a theme's fonts and colours.
enum class RuleSet {
    Wall,
    CdCase,
    Annual,
    Order,       ///< the wall's rules, and the CD case's caption
    AnnualOrder, ///< those of the order, and the annual caption
    Card,
    Poster,
    Book,
};

/// All that decides how a page looks.
struct Styling {
    RuleSet rules;
    Theme theme;
    TextStyle cornerTexts;            ///< the one style that belongs to the page, not to its theme
    std::optional<EventMarks> events; ///< the days of a year to show in the event colour
};

/// Writes the styling into the layout's objects. Whatever no rule names stays as it is, and where two rules
/// name the same thing the later one holds.
void restyle(Layout &layout, const Styling &styling);

} // namespace tovalin
