/*
 * Places a caption box from the lowest slot edge and the page size.
 */
#include "common/layouts/tablerow.h"

#include <algorithm>

namespace tovalin {

QRect captionBelow(const QList<QRect> &slots, QSize page)
{
    constexpr QSize box{400, 24};
    constexpr int leastGapBelow = 6;
    constexpr int mostGapAbove = 16;

    int foot = 0;
    for (const QRect &slot : slots)
        foot = std::max(foot, slot.y() + slot.height());
    // A foot of 311 on a page 362 high gives a gap of 13 and a top of 324.
    const int gap = std::min((page.height() - foot - box.height()) / 2, mostGapAbove);
    // Slots that fill such a page give 350, which this limit lifts to 332, so the caption lies on
    // the picture.
    const int top = std::min(foot + gap, page.height() - box.height() - leastGapBelow);
    return {{(page.width() - box.width()) / 2, top}, box};
}

} // namespace tovalin
