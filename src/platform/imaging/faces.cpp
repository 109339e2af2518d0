#include "platform/imaging/faces.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>

#include <array>

namespace tovalin {

namespace {

/// The first holds most symbols and the second the emoji, both as outlines.
constexpr std::array fallbackFaces{QLatin1String("DejaVu Sans"), QLatin1String("Symbola")};

bool showsNothing(char32_t character)
{
    switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QFont withFallbacks(QFont font)
{
    // Alone, a face that is not installed gives way to its stand-in; in a list, the next face would win.
    const QString named = font.family();
    const QString face = QFontDatabase::hasFamily(named) ? named : QFontInfo(QFont(named)).family();
    QStringList families{face};
    for (const QLatin1String fallback : fallbackFaces) {
        if (face.compare(fallback, Qt::CaseInsensitive) != 0)
            families << fallback;
    }
    font.setFamilies(families);
    return font;
}

QString drawableText(const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    QString drawable;
    qsizetype copied = 0; // up to where `drawable` holds the text
    for (qsizetype at = 0; at < text.size();) {
        const bool isPair =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const char32_t character =
            isPair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
        const qsizetype next = at + (isPair ? 2 : 1);
        // Its own and every fallback face are asked.
        if (!showsNothing(character) && !metrics.inFontUcs4(character)) {
            drawable.append(QStringView(text).sliced(copied, at - copied));
            copied = next;
        }
        at = next;
    }
    if (copied == 0)
        return text;
    return drawable.append(QStringView(text).sliced(copied));
}

} // namespace tovalin
