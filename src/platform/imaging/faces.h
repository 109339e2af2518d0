#pragma once

#include <QFont>

namespace tovalin {

/// The font in which a text of the user's is set: in the face that `font` names, or in the installed face
/// that stands in for it, and, for a character that this face lacks, in one of the outline faces that come
/// with the program. Only after them come other installed faces, such as one of coloured emoji pictures,
/// which a PDF file could hold only as a picture.
QFont withFallbacks(QFont font);

/// The text without the characters that no installed face has, which would show as boxes, and without those
/// that only a face of pictures has, such as one of coloured emoji, which would print as nothing. Blanks and
/// the characters that steer the text without showing, such as joiners, stay.
QString drawableText(const QString &text, const QFont &font);

} // namespace tovalin
