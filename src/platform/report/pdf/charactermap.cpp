/*
 * Fills gaps in an embedded font's character map by comparing glyph shapes.
 * completedCharacterMap() collects the glyphs that the map already covers, walks the others in the
 * font program and looks for a character of the installed family whose outline nearly coincides.
 * The matches become bfchar entries that go in just before the map's last endcmap, and the text
 * around them stays as it was.
 */
#include "platform/report/pdf/charactermap.h"

#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>

#include <optional>

namespace tovalin {

namespace {

// The embedded font and the installed faces are both outlined at this pixel size, so their paths
// can be compared without scaling.
constexpr double comparedPixelSize = 256;
constexpr int gridSize = 32;

/// The share of the points of a grid that one outline covers and the other does not. A glyph that the PDF
/// writer has copied differs from its source only by rounding, at about one point in a thousand.
constexpr double largestDifference = 0.03;

/// At most as many entries in one section of a character map.
constexpr int sectionSize = 100;

/// The glyphs that the map gives a character.
QSet<uint> mappedGlyphs(const QByteArray &map)
{
    // The captures are the entry count, the kind and the entries. The back reference makes a
    // section end with the keyword of its own kind.
    static const QRegularExpression section(R"((\d+)\s+begin(bfchar|bfrange)(.*?)end\2)",
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression single(R"(<([0-9A-Fa-f]+)>\s*<[0-9A-Fa-f]*>)");
    // The target of a range is either one hex string or a bracketed list. Just the two ends of the
    // range are captured, since the targets do not matter here.
    static const QRegularExpression range(
        R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*(?:<[0-9A-Fa-f]*>|\[[^\]]*\]))");
    QSet<uint> glyphs;
    const QString text = QString::fromLatin1(map);
    for (const QRegularExpressionMatch &part : section.globalMatch(text)) {
        const QString entries = part.captured(3);
        const bool isRange = part.captured(2) == "bfrange";
        for (const QRegularExpressionMatch &entry : (isRange ? range : single).globalMatch(entries)) {
            const uint first = entry.captured(1).toUInt(nullptr, 16);
            const uint last = isRange ? entry.captured(2).toUInt(nullptr, 16) : first;
            // Both ends belong to the range: <0003> <0005> adds 3, 4 and 5.
            for (uint glyph = first; glyph <= last; ++glyph)
                glyphs.insert(glyph);
        }
    }
    return glyphs;
}

// The count is a big-endian 16-bit number behind the table's four-byte version. A missing or short
// table gives 0, and then the caller's loop over the glyphs does not run.
int glyphCount(const QRawFont &font)
{
    constexpr int countOffset = 4;
    const QByteArray maxp = font.fontTable("maxp");
    return maxp.size() < countOffset + 2 ? 0 : qFromBigEndian<quint16>(maxp.constData() + countOffset);
}

// Samples the centres of 32 by 32 cells over the area that both outlines span together, and
// returns the differing share, from 0 to 1. Of the 1024 points, 30 may differ under the limit of
// 0.03 (0.0293), but not 31. Winding fill keeps overlapping contours of a glyph from cancelling
// each other out.
double difference(QPainterPath first, QPainterPath second)
{
    first.setFillRule(Qt::WindingFill);
    second.setFillRule(Qt::WindingFill);
    const QRectF area = first.boundingRect() | second.boundingRect();
    int differing = 0;
    for (int row = 0; row < gridSize; ++row) {
        for (int column = 0; column < gridSize; ++column) {
            const QPointF point(area.left() + (column + 0.5) * area.width() / gridSize,
                                area.top() + (row + 0.5) * area.height() / gridSize);
            differing += first.contains(point) != second.contains(point);
        }
    }
    return double(differing) / (gridSize * gridSize);
}

struct Outline {
    char32_t character;
    QPainterPath path;
};

/// The outlines of the characters in each style of the installed family.
QList<Outline> outlinesOf(const QString &family, const QList<char32_t> &characters)
{
    QList<Outline> outlines;
    for (const QString &style : QFontDatabase::styles(family)) {
        // The point size of 1 is a placeholder that setPixelSize() replaces.
        QFont font = QFontDatabase::font(family, style, 1);
        font.setPixelSize(int(comparedPixelSize));
        font.setHintingPreference(QFont::PreferNoHinting);
        const QRawFont face = QRawFont::fromFont(font);
        // Font matching may answer with a substitute from another family, whose outlines would say
        // nothing about this font.
        if (face.familyName() != family)
            continue;
        for (const char32_t character : characters) {
            const QList<quint32> glyphs = face.glyphIndexesForString(QString::fromUcs4(&character, 1));
            // A character that the face sets with several glyphs has no single outline to compare,
            // so it is left out.
            if (face.supportsCharacter(character) && glyphs.size() == 1)
                outlines.append({character, face.pathForGlyph(glyphs.front())});
        }
    }
    return outlines;
}

// Takes the closest outline within the limit. `least` shrinks with each match, and on a tie the
// later outline wins.
std::optional<char32_t> characterOf(const QPainterPath &glyph, const QList<Outline> &outlines)
{
    std::optional<char32_t> found;
    double least = largestDifference;
    for (const auto &[character, path] : outlines) {
        if (const double off = difference(glyph, path); off <= least) {
            least = off;
            found = character;
        }
    }
    return found;
}

// Codes are padded to four hex digits, and a character beyond the Basic Multilingual Plane is
// written as its surrogate pair: glyph 0x1A3 for U+1F600 gives <01A3> <D83DDE00>.
QByteArray entryOf(uint glyph, char32_t character)
{
    QByteArray entry = '<' + QByteArray::number(glyph, 16).rightJustified(4, '0') + "> <";
    for (const QChar unit : QString::fromUcs4(&character, 1))
        entry += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0');
    return entry.toUpper() + ">\n";
}

} // namespace

QByteArray completedCharacterMap(const QByteArray &map, const QByteArray &program,
                                 const QList<char32_t> &characters)
{
    const qsizetype end = map.lastIndexOf("endcmap");
    const QRawFont embedded(program, comparedPixelSize, QFont::PreferNoHinting);
    if (end < 0 || !embedded.isValid())
        return {};

    const QSet<uint> mapped = mappedGlyphs(map);
    std::optional<QList<Outline>> outlines;
    QByteArrayList entries;
    // Glyph 0 is the font's sign for a missing character, so the search starts at 1.
    for (uint glyph = 1; glyph < uint(glyphCount(embedded)); ++glyph) {
        const QPainterPath path = embedded.pathForGlyph(glyph);
        if (mapped.contains(glyph) || path.isEmpty())
            continue;
        // Outlining the installed styles is costly, so it waits for the first unmapped glyph that
        // has a shape, and the result serves the glyphs after it.
        if (!outlines)
            outlines = outlinesOf(embedded.familyName(), characters);
        if (const std::optional<char32_t> character = characterOf(path, *outlines))
            entries << entryOf(glyph, *character);
    }
    if (entries.isEmpty())
        return {};

    QByteArray sections;
    // 250 entries make sections of 100, 100 and 50, each headed by its own count.
    for (qsizetype first = 0; first < entries.size(); first += sectionSize) {
        const QByteArrayList part = entries.mid(first, sectionSize);
        sections += QByteArray::number(part.size()) + " beginbfchar\n" + part.join() + "endbfchar\n";
    }
    return map.left(end) + sections + map.sliced(end);
}

} // namespace tovalin
