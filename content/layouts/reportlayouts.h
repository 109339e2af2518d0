#pragma once

#include "platform/report/layout.h"

namespace tovalin {
class Installation;
}

namespace tovalin::content {

/// Every report layout that ships with the program.
QList<Layout> reportLayouts();

/// Writes them beside the program, with the pictures by which the user chooses among them.
void installLayouts(Installation &installation);

} // namespace tovalin::content
