/*
 * The fallbacks apply when a font is asked for, so a blank face or a size of 0 stays in the
 * members as stored.
 */
#include "common/data/rows/textstyle.h"

namespace tovalin {

constexpr int defaultSize = 10;

QString TextStyle::family() const
{
    const QString trimmed = face.trimmed();
    return trimmed.isEmpty() ? "Arial" : trimmed;
}

int TextStyle::pointSize() const
{
    return size > 0 ? size : defaultSize;
}

void TextStyle::setFont(const QString &family, int points, bool isBold, bool isItalic)
{
    if (!family.trimmed().isEmpty())
        face = family.trimmed();
    size = points > 0 ? points : defaultSize;
    // The bits combine: bold and italic together give 1 | 2 = 3.
    style = (isBold ? Bold : Normal) | (isItalic ? Italic : Normal);
}

} // namespace tovalin
