#pragma once

#include <QRect>

namespace tovalin {
struct LayoutObject;
struct Sheet;
} // namespace tovalin

namespace tovalin::test {

/// Of a text that the page prints, where its ink, or its plate, lies outside its box and the reach below it:
/// on a rendering of the text alone, as large as fits into 700 by 700 pixels. Null when they hold all of it.
/// A text with a reach lies on a plate around its lines, which takes none of that room: only its ink counts.
QRect printedOutsideBox(const Sheet &page, const LayoutObject &text);

/// The least room between the ink of a title and the edge of anything else on the page.
inline constexpr double inchesClearOfInk = 0.02;

/// Of what the page prints but the text itself, where an edge shows closer to the text's ink than
/// inchesClearOfInk: a photo's side, or an outline that the text's plate does not hide. The message that
/// the layout's other texts print must keep as far from it too. Null when nothing does.
QRectF printedCloseToInk(const Sheet &page, const LayoutObject &text);

/// How tall the ink of a text that the page prints is, in points, on the same rendering. 0 when nothing of
/// it shows.
double printedInkHeight(const Sheet &page, const LayoutObject &text);

/// The least that the ink of a line with accents and descenders takes at a size that reads well on paper.
inline constexpr double readableInkPoints = 8;

} // namespace tovalin::test
