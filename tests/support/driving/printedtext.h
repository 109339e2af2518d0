#pragma once

#include <QRect>

namespace tovalin {
struct LayoutObject;
struct Sheet;
} // namespace tovalin

namespace tovalin::test {

/// Of a text that the page prints, where its ink, or its plate, lies outside its box: on a rendering of the
/// text alone, as large as fits into 700 by 700 pixels. Null when the box holds all of it.
QRect printedOutsideBox(const Sheet &page, const LayoutObject &text);

/// How tall the ink of a text that the page prints is, in points, on the same rendering. 0 when nothing of
/// it shows.
double printedInkHeight(const Sheet &page, const LayoutObject &text);

/// The least that the ink of a line with accents and descenders takes at a size that reads well on paper.
inline constexpr double readableInkPoints = 8;

} // namespace tovalin::test
