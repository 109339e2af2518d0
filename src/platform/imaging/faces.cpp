#include "platform/imaging/faces.h"

#include "platform/imaging/picturecharacters.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <optional>

namespace tovalin {

namespace {

/// The first holds most symbols as outlines, the second paints emoji as coloured pictures, and the last holds
/// as outlines those emoji that the second does not know. A symbol that the first has, such as "©" or "✌",
/// keeps its outline unless an emoji sequence asks for its picture.
constexpr std::array fallbackFaces{QLatin1String("DejaVu Sans"), pictureFace, QLatin1String("Symbola")};

constexpr char32_t textPresentation = 0xfe0e;

/// Every face has the characters of plain English.
constexpr char32_t lastAscii = 0x7e;

bool isPlainEnglish(const QString &text)
{
    return std::ranges::all_of(text, [](QChar unit) { return unit.unicode() <= lastAscii; });
}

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

/// A face that the font finds a character in: an installed face of one style.
struct Face {
    QString family;
    QString styleName;
    bool operator==(const Face &) const = default;
};

/// The face in which the font draws the character as an outline: one of its own, or whichever installed face
/// has it. None for a character that it draws from a face of pictures, or from none.
std::optional<Face> outlineFace(char32_t character, const QFont &font)
{
    QTextLayout layout(QString::fromUcs4(&character, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    const bool isOutline = !runs.isEmpty() && std::ranges::all_of(runs, [](const QGlyphRun &run) {
        return !run.glyphIndexes().contains(0) && !paintsPictures(run.rawFont());
    });
    if (!isOutline)
        return {};
    const QRawFont face = runs.front().rawFont();
    return Face{face.familyName(), face.styleName()};
}

/// How a font draws a character.
struct Drawing {
    bool isDrawn = false;
    /// The upright or lighter face that stands in for the font's style; none where the font has the
    /// character.
    std::optional<Face> standIn;
};

/// The font in its plainer styles, nearest first: a bold italic one upright, and then neither bold nor
/// italic.
QList<QFont> plainerStyles(QFont font)
{
    QList<QFont> plainer;
    if (font.italic()) {
        font.setItalic(false);
        plainer << font;
    }
    if (font.bold()) {
        font.setBold(false);
        plainer << font;
    }
    return plainer;
}

Drawing drawingOf(char32_t character, const QFont &font)
{
    if (character <= lastAscii || showsNothing(character))
        return {.isDrawn = true};

    // Which face draws a character depends on the font's faces and style alone.
    thread_local QHash<QString, QHash<char32_t, Drawing>> drawnBy;
    QHash<char32_t, Drawing> &drawn = drawnBy[QString("%1;%2;%3;%4")
                                                  .arg(font.families().join(u','), font.family())
                                                  .arg(font.weight())
                                                  .arg(font.italic())];
    if (const auto found = drawn.constFind(character); found != drawn.cend())
        return *found;
    Drawing drawing{.isDrawn = outlineFace(character, font).has_value()};
    const QList<QFont> plainer = plainerStyles(font);
    for (auto style = plainer.cbegin(); !drawing.isDrawn && style != plainer.cend(); ++style) {
        drawing.standIn = outlineFace(character, *style);
        drawing.isDrawn = drawing.standIn.has_value();
    }
    return *drawn.insert(character, drawing);
}

/// Calls `visit` with each character of the text and the range of the text that it takes.
void forEachCharacter(const QString &text, const auto &visit)
{
    for (qsizetype at = 0; at < text.size();) {
        const bool isPair =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const char32_t character =
            isPair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
        const qsizetype next = at + (isPair ? 2 : 1);
        visit(character, at, next);
        at = next;
    }
}

/// Calls `visit` with each character as the user sees it, such as an emoji with its skin tone, and the range
/// of the text that it takes.
void forEachCluster(const QString &text, const auto &visit)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = 0, next = finder.toNextBoundary(); next > at;
         at = next, next = finder.toNextBoundary())
        visit(QStringView(text).sliced(at, next - at), at, next);
}

/// The colour face in which a cluster is set, which may not merge in another face: a keycap's "#" and its
/// variation selector would otherwise be set apart and never joined.
QFont pictureFontFor(const QFont &font)
{
    QFont pictures = font;
    pictures.setFamilies({pictureFace});
    pictures.setBold(false);
    pictures.setItalic(false); // a picture stands upright in every style
    pictures.setStyleStrategy(QFont::NoFontMerging);
    return pictures;
}

/// Whether the colour face draws the cluster whole, with no character missing.
bool picturesDrawWhole(QStringView cluster)
{
    thread_local QHash<QString, bool> drawnWhole;
    const QString key = cluster.toString();
    if (const auto found = drawnWhole.constFind(key); found != drawnWhole.cend())
        return *found;
    constexpr int anySize = 64; // which glyphs a face sets does not depend on the size
    QFont font(pictureFace);
    font.setPixelSize(anySize);
    QTextLayout layout(key, pictureFontFor(font));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    const bool whole = !runs.isEmpty() && std::ranges::all_of(runs, [](const QGlyphRun &run) {
        return paintsPictures(run.rawFont()) && !run.glyphIndexes().contains(0);
    });
    return *drawnWhole.insert(key, whole);
}

/// Whether the cluster is an emoji that the font sets as a picture: a sequence such as a skin tone, a
/// family, a flag or a keycap, or a single character that no outline face has, provided that the colour
/// face draws it whole. A text presentation selector keeps a symbol's outline.
bool isPicture(QStringView cluster, const QFont &font)
{
    const QList<uint> characters = cluster.toUcs4();
    if (characters.contains(textPresentation))
        return false;
    const bool isSequence = characters.size() > 1;
    return (isSequence || !drawingOf(characters.front(), font).isDrawn) && picturesDrawWhole(cluster);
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
    if (isPlainEnglish(text))
        return text;
    QString drawable;
    qsizetype copied = 0; // up to where `drawable` holds the text
    const auto leaveOut = [&](qsizetype at, qsizetype next) {
        drawable.append(QStringView(text).sliced(copied, at - copied));
        copied = next;
    };
    forEachCluster(text, [&](QStringView cluster, qsizetype clusterAt, qsizetype) {
        if (isPicture(cluster, font))
            return;
        forEachCharacter(cluster.toString(), [&](char32_t character, qsizetype at, qsizetype next) {
            if (!drawingOf(character, font).isDrawn)
                leaveOut(clusterAt + at, clusterAt + next);
        });
    });
    if (copied == 0)
        return text;
    return drawable.append(QStringView(text).sliced(copied));
}

QList<QTextLayout::FormatRange> standInFaces(const QString &text, const QFont &font)
{
    QList<QTextLayout::FormatRange> standIns;
    if (isPlainEnglish(text))
        return standIns;
    std::optional<Face> last;  // the stand-in of the last character that shows, if it had one
    bool afterPicture = false; // whether the last cluster is a picture
    const auto setIn = [&](const QFont &face, qsizetype at, qsizetype next) {
        standIns.append({.start = int(at), .length = int(next - at), .format = {}});
        standIns.back().format.setFont(face);
    };
    forEachCluster(text, [&](QStringView cluster, qsizetype clusterAt, qsizetype clusterEnd) {
        if (isPicture(cluster, font)) {
            // Emoji side by side are one run, which the colour face joins as it should where the clusters
            // part a sequence, as Qt parts the two letters of a flag that follows a family.
            if (afterPicture)
                standIns.back().length = int(clusterEnd) - standIns.back().start;
            else
                setIn(pictureFontFor(font), clusterAt, clusterEnd);
            afterPicture = true;
            last.reset();
            return;
        }
        afterPicture = false;
        forEachCharacter(cluster.toString(), [&](char32_t character, qsizetype at, qsizetype next) {
            if (showsNothing(character))
                return; // a joiner between two letters of a stand-in is set with them
            const std::optional<Face> standIn = drawingOf(character, font).standIn;
            if (standIn && standIn == last) {
                standIns.back().length = int(clusterAt + next) - standIns.back().start;
            } else if (standIn) {
                QFont face = font;
                face.setFamilies({standIn->family});
                face.setStyleName(standIn->styleName); // in the font's weight and slant, which Qt makes
                setIn(face, clusterAt + at, clusterAt + next);
            }
            last = standIn;
        });
    });
    return standIns;
}

} // namespace tovalin
