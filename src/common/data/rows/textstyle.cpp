#include "common/data/rows/textstyle.h"

#include <QFont>

namespace tovalin {

QString TextStyle::family() const
{
    const QString trimmed = face.trimmed();
    return trimmed.isEmpty() ? "Arial" : trimmed;
}

int TextStyle::pointSize() const
{
    constexpr int defaultSize = 10;
    return size > 0 ? size : defaultSize;
}

QFont TextStyle::font() const
{
    return {family(), pointSize(), bold() ? QFont::Bold : QFont::Normal, italic()};
}

void TextStyle::setFont(const QFont &font)
{
    face = font.family();
    size = font.pointSize();
    style = (font.bold() ? Bold : Normal) | (font.italic() ? Italic : Normal);
}

} // namespace tovalin
