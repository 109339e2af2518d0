#pragma once

#include "platform/report/painting/pictureframe.h"

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QStringList>

#include <optional>

namespace tovalin {

struct TextStyle;

/// How a text is set so that all of it is in view.
struct TextFit {
    QFont font;
    QSize size; ///< the width at which its lines wrap, and the height that they take
    /// How far the letters reach past the lines, as accents above a capital do, in whole pixels.
    QMargins inkBeyond;
};

/// Where a text stands on screen, and how large: the print sets its lines in the layout's text area, and
/// scales them evenly into its box, so the screen sets them in that area too and shows them `scale` times as
/// large.
struct TextPlace {
    QRect area;    ///< on screen
    QSize laidOut; ///< the layout's text area
    double scale = 1;
    /// Where in the area the print sets the lines, if not where the text's profile has them.
    Qt::Alignment vertical = {};
    /// How the order prints the text, if it does.
    std::optional<PrintedText> printed;
};

/// Shrinks lines that never wrap, set one below the other, until they fit.
TextFit fitLines(const QStringList &lines, QFont font, QSize area);

/// Wraps and shrinks a text as the printed page does with a box of the area's shape, so that its lines break
/// at the same words. `pixelSize` is what the style's size amounts to in that area. The fit is for the area
/// shown `scale` times as large, in pixels of the screen.
TextFit fitAsPrinted(const QString &text, const TextStyle &style, double pixelSize, QSize area, double scale,
                     bool plated);

} // namespace tovalin
