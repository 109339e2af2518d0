#pragma once

#include "engine/restyling.h"
#include "platform/report/sheet.h"

namespace tovalin {

class Installation;

/// One page as it is to be printed: which layout, on which paper, in which style, showing what.
struct PagePlan {
    QString layout;
    QSizeF paper;                   ///< when empty, the layout's own size
    std::optional<Styling> styling; ///< without one, the layout prints as it is stored
    PageValues values;
};

/// Reads the plan's layout and restyles it; the file keeps the new style. The styling's theme becomes the
/// row that the layout reads as `csettings`. A missing or damaged layout is an Error that names its file.
Sheet runLayout(Installation &installation, const PagePlan &plan);

} // namespace tovalin
