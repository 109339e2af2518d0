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

} // namespace tovalin::test
