#pragma once

#include <QFont>
#include <QTextLayout>

namespace tovalin {

/// The font in which a text of the user's is set: in the face that `font` names, or in the installed face
/// that stands in for it, and, for a character that this face lacks, in one of the outline faces that come
/// with the program. Only after them come other installed faces, such as one of coloured emoji pictures,
/// which a PDF file could hold only as a picture.
QFont withFallbacks(QFont font);

/// The text without the characters that no installed face has, in the font's style or upright, which would
/// show as boxes, and without those that only a face of pictures has, such as one of coloured emoji, which
/// would print as nothing. Blanks and the characters that steer the text without showing, such as joiners,
/// stay. What it leaves out depends on the font's faces and style alone, so a text set upright on the screen
/// keeps the characters that its print keeps when it is given the style of the print.
QString drawableText(const QString &text, const QFont &font);

/// For each run of characters of the text that no face has in the font's slanted or bold style but an
/// upright or lighter one has, as DejaVu Sans has Arabic letters but DejaVu Sans Oblique has none: that face
/// of the fallback, which Qt slants or emboldens as the font's style asks.
QList<QTextLayout::FormatRange> uprightStandIns(const QString &text, const QFont &font);

} // namespace tovalin
