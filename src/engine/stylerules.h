#pragma once

#include "platform/report/layout.h"

#include <functional>

namespace tovalin {

struct Styling;

/// Picks out objects of a layout and writes some of their style fields.
struct StyleRule {
    std::function<bool(const LayoutObject &)> matches;
    std::function<void(LayoutObject &)> write;
};

using StyleRules = QList<StyleRule>;

/// The styling's rule set, filled with its fonts and colours, in the order in which the rules apply.
StyleRules styleRules(const Styling &styling);

} // namespace tovalin
