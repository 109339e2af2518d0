#pragma once

#include <QFont>
#include <QTextLayout>

namespace tovalin {

/// The face that paints emoji as coloured pictures.
inline constexpr QLatin1String pictureFace("Noto Color Emoji");

/// The font in which a text of the user's is set, on the screen as in print: in the face that `font` names,
/// or in the installed face that stands in for it, and, for a character that this face lacks, in the faces
/// that come with the program: outlines for symbols, coloured pictures for emoji. Only after them come other
/// installed faces.
QFont withFallbacks(QFont font);

/// The text without the characters that no installed face has, in the font's style or upright, which would
/// show as boxes. An emoji that the colour face draws whole stays whole, and so do blanks and the characters
/// that steer the text without showing, such as joiners. What it leaves out depends on the font's faces and
/// style alone, so a text set upright on the screen keeps the characters that its print keeps when it is
/// given the style of the print.
QString drawableText(const QString &text, const QFont &font);

/// The runs of the text that are set in another face than the font would choose:
/// - each emoji, with its skin tone, as a joined sequence, a flag or a keycap, in the colour face, which
///   draws it as one picture;
/// - each run of characters that no face has in the font's slanted or bold style but an upright or lighter
///   one has, as DejaVu Sans has Arabic letters but DejaVu Sans Oblique has none: that face of the fallback,
///   which Qt slants or emboldens as the font's style asks.
QList<QTextLayout::FormatRange> standInFaces(const QString &text, const QFont &font);

} // namespace tovalin
