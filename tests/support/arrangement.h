#pragma once

#include <QImage>

#include <gtest/gtest.h>

// Finds out where a printed page has put its pictures, by giving each slot a colour of its own.

namespace tovalin::test {

/// A picture all in the colour of this slot. `index` counts from 0.
QImage slotMarker(qsizetype index, QSize size);

/// Whether the page shows the markers as `slots` lie on screen: in the same places among themselves, in the
/// same shape, and as far off the middle of the page, which is `screenWidth` wide there.
testing::AssertionResult showsArrangement(const QImage &page, const QList<QRect> &slots, int screenWidth);

} // namespace tovalin::test
