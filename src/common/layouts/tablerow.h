#pragma once

#include "common/layouts/pagelayout.h"

// What the rows of the products' layout tables share. Their rectangles read left, top, width, height.

namespace tovalin {

enum Edge { Inset, Bleed };

/// A one-line caption box, centred in the room that the slots leave at the foot of the page.
QRect captionBelow(const QList<QRect> &slots, QSize page);

} // namespace tovalin
