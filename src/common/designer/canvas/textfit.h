#pragma once

#include "platform/report/painting/pictureframe.h"

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QStringList>

#include <memory>
#include <optional>

namespace tovalin {

class FittedText;
struct TextStyle;

/// How a text is set so that all of it is in view.
struct TextFit {
    QFont font;
    QSize size; ///< the width at which its lines wrap, and the height that they take
    /// For a text that runs below its area: how far below the area's top the plate of its printed lines
    /// reaches, in pixels.
    std::optional<double> printedFoot;
    /// How far the letters reach past the lines, as accents above a capital do, in whole pixels.
    QMargins inkBeyond;
    /// Lines that show in place of the box's own text while it is not typed in, set as the print sets them,
    /// in the area from its top left corner, and how many pixels of the screen a unit of them takes: the
    /// print's own setting, since letters of whole pixels only come near its size.
    std::shared_ptr<const FittedText> printed;
    double pixelsPerUnit = 0;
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
    /// How the order prints the text, if it does, and how many pixels of the screen a unit of its paper
    /// takes.
    std::optional<PrintedText> printed;
    double pixelsPerUnit = 0;
};

/// Shrinks lines that never wrap, set one below the other, until they fit.
TextFit fitLines(const QStringList &lines, QFont font, QSize area);

/// Wraps and shrinks a text as the printed page does with a box of the area's shape, so that its lines break
/// at the same words, and sets them in that box with `alignment`. `pixelSize` is what the style's size
/// amounts to in that area. A text that is too tall for the area may take `reach` more pixels below it. The
/// fit is for the area shown `scale` times as large, in pixels of the screen, but for `printedFoot`, which is
/// in pixels of the area.
TextFit fitAsPrinted(const QString &text, const TextStyle &style, double pixelSize, QSize area, double scale,
                     bool plated, Qt::Alignment alignment, int reach = 0);

} // namespace tovalin
