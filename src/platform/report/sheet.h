#pragma once

#include "platform/report/layout.h"
#include "platform/report/pagevalues.h"

namespace tovalin {

/// One page to be printed: a layout, the values that fill it and its paper.
struct Sheet {
    Layout layout;
    PageValues values;
    QSizeF paper; ///< in 1/10000 inch; when empty, the size of the layout

    QSizeF size() const { return paper.isEmpty() ? layout.size : paper; }
};

} // namespace tovalin
