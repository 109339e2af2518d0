#include "platform/imaging/faces.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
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

/// Whether the face paints its characters as pictures, as a face of coloured emoji does. A PDF file holds
/// such a character as no text, and it prints as nothing.
bool paintsPictures(const QRawFont &face)
{
    // The tables of pictures are large, so each face is asked once.
    thread_local QHash<QString, bool> known;
    const QString family = face.familyName();
    if (const auto found = known.constFind(family); found != known.cend())
        return *found;
    constexpr std::array tables{"CBDT", "sbix", "COLR", "SVG "};
    return *known.insert(family, std::ranges::any_of(tables, [&](const char *table) {
                             return !face.fontTable(table).isEmpty();
                         }));
}

/// Whether the font draws the character as an outline: from one of its own faces, or from whichever installed
/// face has it.
bool drawsOutline(char32_t character, const QFont &font)
{
    QTextLayout layout(QString::fromUcs4(&character, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return !runs.isEmpty() && std::ranges::all_of(runs, [](const QGlyphRun &run) {
        return !run.glyphIndexes().contains(0) && !paintsPictures(run.rawFont());
    });
}

} // namespace

QFont withFallbacks(QFont font)
{
    // Alone, a face that is not installed gives way to its stand-in; in a list, the next face would win.
    // Looking a face up lists them all, so each is looked up once.
    thread_local QHash<QString, QString> installedFaces;
    const QString named = font.family();
    auto found = installedFaces.constFind(named);
    if (found == installedFaces.cend()) {
        found = installedFaces.insert(
            named, QFontDatabase::hasFamily(named) ? named : QFontInfo(QFont(named)).family());
    }
    const QString &face = *found;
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
    // Which face draws a character depends on the font's faces alone.
    thread_local QHash<QString, QHash<char32_t, bool>> drawnBy;
    QHash<char32_t, bool> &drawn = drawnBy[font.families().join(u',') + u';' + font.family()];
    const auto isDrawn = [&](char32_t character) {
        // Every face has the characters of plain English.
        constexpr char32_t lastAscii = 0x7e;
        if (character <= lastAscii || showsNothing(character))
            return true;
        if (const auto found = drawn.constFind(character); found != drawn.cend())
            return *found;
        return *drawn.insert(character, drawsOutline(character, font));
    };

    QString drawable;
    qsizetype copied = 0; // up to where `drawable` holds the text
    for (qsizetype at = 0; at < text.size();) {
        const bool isPair =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const char32_t character =
            isPair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
        const qsizetype next = at + (isPair ? 2 : 1);
        if (!isDrawn(character)) {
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
