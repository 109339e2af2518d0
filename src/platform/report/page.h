#pragma once

#include "platform/report/layout.h"
#include "platform/report/pagevalues.h"

namespace tovalin {

/// A layout with the values that fill it: all that is needed to paint one sheet.
struct Page {
    Layout layout;
    PageValues values;
    QSizeF paper; ///< in 1/10000 inch; when empty, the size of the layout

    QSizeF size() const { return paper.isEmpty() ? layout.size : paper; }
};

} // namespace tovalin
