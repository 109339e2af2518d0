/*
 * Decodes the bytes as Latin-1, then corrects the characters that differ.
 */
#include "platform/table/windows1252.h"

namespace tovalin {

QString fromWindows1252(QByteArrayView bytes)
{
    // It differs from Latin-1 only in these 32 codes.
    constexpr char16_t firstCode = 0x80;
    constexpr QStringView replacements = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";

    QString text = QString::fromLatin1(bytes);
    for (QChar &character : text) {
        // 0x80 gives position 0 and becomes "€"; "A" (0x41) gives -63 and stays.
        const int position = character.unicode() - firstCode;
        if (position >= 0 && position < replacements.size())
            character = replacements[position];
    }
    return text;
}

} // namespace tovalin
