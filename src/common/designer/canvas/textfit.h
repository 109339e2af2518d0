#pragma once

#include <QFont>
#include <QMargins>
#include <QSize>

#include <optional>

namespace tovalin {

struct TextStyle;

/// How a text is set so that all of it is in view.
struct TextFit {
    QFont font;
    QSize size; ///< the width at which its lines wrap, and the height that they take
    /// For a text that runs below its area: how far below the area's top its printed lines reach, in pixels.
    std::optional<double> printedFoot;
    /// How far the letters reach past the lines, as accents above a capital do, in whole pixels.
    QMargins inkBeyond;
};

/// Shrinks a text that never wraps.
TextFit fitLine(const QString &text, QFont font, QSize area);

/// Wraps and shrinks a text as the printed page does with a box of the area's shape, so that its lines break
/// at the same words. `pixelSize` is what the style's size amounts to in that area. A text that is too tall
/// for the area may take `reach` more pixels below it.
TextFit fitAsPrinted(const QString &text, const TextStyle &style, double pixelSize, QSize area, bool plated,
                     int reach = 0);

} // namespace tovalin
