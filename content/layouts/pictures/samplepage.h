#pragma once

#include <QImage>

namespace tovalin {
struct Layout;
struct PageTexts;
} // namespace tovalin

namespace tovalin::content {

/// A directory, back-cover texts and family names to show a page with.
PageTexts sampleTexts();

/// A wall calendar's date page or back cover as it prints, in the house style and with sample texts.
QImage samplePage(Layout layout, QSize bounds);

} // namespace tovalin::content
