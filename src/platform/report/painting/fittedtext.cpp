#include "platform/report/painting/fittedtext.h"

#include "platform/imaging/faces.h"
#include "platform/imaging/picturecharacters.h"
#include "platform/report/layout.h"
#include "platform/report/painting/placement.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace tovalin {

namespace {

constexpr int settingPixelSize = 256;
constexpr double defaultPointSize = 10;
constexpr int boldBit = 1;
constexpr int italicBit = 2;

/// Below this size, breaking a long word reads better than shrinking it further.
constexpr double smallestUnbrokenSize = 4 * layoutUnitsPerPoint;

/// A share of the full size, so that an enlarged box with an enlarged font ends with the same lines.
constexpr double sizePrecision = 1.0 / 500;

QFont fontOf(const LayoutObject &style)
{
    const QString face = style.fontface.trimmed();
    QFont font(face.isEmpty() ? "Arial" : face);
    font.setPixelSize(settingPixelSize);
    font.setBold(style.fontstyle & boldBit);
    font.setItalic(style.fontstyle & italicBit);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::NoSubpixelAntialias));
    // Any spacing switches ligatures off, whose letters would be missing from the text of a PDF file.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
    return withFallbacks(font);
}

/// The font size that a style asks for, in layout units.
double fullSize(const LayoutObject &style)
{
    return (style.fontsize > 0 ? style.fontsize : defaultPointSize) * style.fontscale * layoutUnitsPerPoint;
}

QStringList paragraphsOf(QString text)
{
    return text.replace("\r\n", "\n").replace('\r', '\n').split('\n');
}

/// Along one direction: how far lines that are set against an end of their room move off it, so that the
/// letters that reach past that end come in. Shrinking would never bring those in. Lines that `mayLeaveFrom`
/// their place move off the first end wherever they are set.
double inward(double linesFrom, double linesTo, double inkFrom, double inkTo, double roomFrom, double roomTo,
              bool mayLeaveFrom = false)
{
    constexpr double tolerance = layoutUnitsPerPoint / 100;
    double shift = 0;
    if (inkFrom < roomFrom && (mayLeaveFrom || linesFrom <= roomFrom + tolerance))
        shift += roomFrom - inkFrom;
    if (inkTo > roomTo && linesTo >= roomTo - tolerance)
        shift -= inkTo - roomTo;
    return shift;
}

bool isPicture(const QTextLayout::FormatRange &range)
{
    return range.format.font().families().value(0) == pictureFace;
}

/// A run of a line's glyphs, and the characters that it shows where they are emoji, which are drawn as
/// pictures.
struct LinePart {
    QGlyphRun run;
    QStringView pictured;
};

/// The parts of the line in the order in which a reader of a PDF file takes the words of a line without
/// emoji: from left to right, or from right to left in a paragraph that runs so, such as one that begins in
/// Hebrew.
QList<LinePart> partsOf(const QTextLine &line, const QString &text,
                        const QList<QTextLayout::FormatRange> &pictures)
{
    QList<LinePart> parts;
    const auto add = [&](int from, int to, QStringView pictured) {
        for (const QGlyphRun &run : line.glyphRuns(from, to - from)) {
            if (!run.positions().isEmpty())
                parts.append({run, pictured});
        }
    };
    const int end = line.textStart() + line.textLength();
    int added = line.textStart(); // up to where the line's text has its parts
    for (const QTextLayout::FormatRange &range : pictures) {
        const int from = std::max(range.start, added);
        const int to = std::min(range.start + range.length, end);
        if (from >= to)
            continue;
        if (from > added)
            add(added, from, {});
        add(from, to, QStringView(text).sliced(from, to - from));
        added = to;
    }
    if (added < end)
        add(added, end, {});
    const auto left = [](const LinePart &part) {
        return std::ranges::min(part.run.positions(), {}, &QPointF::x).x();
    };
    if (text.isRightToLeft())
        std::ranges::stable_sort(parts, std::ranges::greater{}, left);
    else
        std::ranges::stable_sort(parts, {}, left);
    return parts;
}

/// Draws the paragraph's text, and its emoji as pictures, which a PDF file could not hold as text.
void draw(QPainter &painter, const QTextLayout &paragraph)
{
    QList<QTextLayout::FormatRange> pictures = paragraph.formats();
    pictures.removeIf([](const QTextLayout::FormatRange &range) { return !isPicture(range); });
    if (pictures.isEmpty()) {
        paragraph.draw(&painter, {});
        return;
    }
    for (int i = 0; i < paragraph.lineCount(); ++i) {
        const QTextLine line = paragraph.lineAt(i);
        const QList<LinePart> parts = partsOf(line, paragraph.text(), pictures);
        if (std::ranges::all_of(parts, [](const LinePart &part) { return part.pictured.isNull(); })) {
            line.draw(&painter, {}); // as text items, which tell a PDF file the characters of each glyph
            continue;
        }
        for (const LinePart &part : parts) {
            if (part.pictured.isNull())
                painter.drawGlyphRun({}, part.run);
            else
                drawPictureCharacters(painter, part.run, part.pictured);
        }
    }
}

} // namespace

FittedText::FittedText(const QString &text, const LayoutObject &style, const QRectF &box)
    : m_box(box)
    , m_room(box.adjusted(0, 0, 0, std::max(0.0, style.reach)))
    , m_alignment(style.alignment)
{
    const QFont font = fontOf(style);
    for (const QString &typed : paragraphsOf(text)) {
        QTextLayout &paragraph = m_paragraphs.emplace_back(drawableText(typed, font), font);
        paragraph.setFormats(standInFaces(paragraph.text(), font));
        paragraph.setCacheEnabled(true);
    }
    double tooLarge = fullSize(style);
    if (breakLines(tooLarge))
        return;

    const double precision = tooLarge * sizePrecision;
    double fitting = precision;
    while (tooLarge - fitting > precision) {
        const double size = std::midpoint(fitting, tooLarge);
        (breakLines(size) ? fitting : tooLarge) = size;
    }
    breakLines(fitting);
}

QString FittedText::printable(const QString &text, const LayoutObject &style)
{
    return drawableText(text, fontOf(style));
}

QMarginsF FittedText::platePadding(const LayoutObject &style, const QRectF &box)
{
    const double beside = std::min(fullSize(style) * 0.6, box.width() / 10);
    const double above = std::min(fullSize(style) * 0.2, box.height() / 10);
    return {beside, above, beside, above};
}

QRectF FittedText::textBox(const LayoutObject &style, const QRectF &box, bool plated)
{
    return plated && style.reach <= 0 ? box - platePadding(style, box) : box;
}

bool FittedText::isBlank() const
{
    return std::ranges::all_of(
        m_paragraphs, [](const QTextLayout &paragraph) { return paragraph.text().trimmed().isEmpty(); });
}

double FittedText::size() const
{
    return m_scale * settingPixelSize;
}

QStringList FittedText::lines() const
{
    static const QRegularExpression lineEnd(R"(\s+$)");
    QStringList texts;
    for (const QTextLayout &paragraph : m_paragraphs) {
        for (int i = 0; i < paragraph.lineCount(); ++i) {
            const QTextLine line = paragraph.lineAt(i);
            texts << paragraph.text().mid(line.textStart(), line.textLength()).remove(lineEnd);
        }
    }
    return texts;
}

bool FittedText::breakLines(double size)
{
    m_scale = size / settingPixelSize;
    const QSizeF room = m_room.size() / m_scale;

    const Qt::Alignment horizontal = m_alignment & Qt::AlignHorizontal_Mask;
    // A line takes its direction from its own first strong character, and stands where the box aligns it.
    QTextOption option((horizontal ? horizontal : Qt::AlignHCenter) | Qt::AlignAbsolute);
    option.setTextDirection(Qt::LayoutDirectionAuto);
    option.setUseDesignMetrics(true);
    option.setTabStopDistance(2 * settingPixelSize);
    option.setWrapMode(size < smallestUnbrokenSize ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                   : QTextOption::WordWrap);

    bool fits = true;
    double top = 0;
    for (QTextLayout &paragraph : m_paragraphs) {
        paragraph.setTextOption(option);
        paragraph.beginLayout();
        while (fits) {
            QTextLine line = paragraph.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(room.width());
            line.setPosition({0, top});
            fits = line.naturalTextWidth() <= room.width() && top + line.height() <= room.height();
            top += line.height() + std::max(line.leading(), 0.0);
        }
        paragraph.endLayout();
    }
    m_shift = {};
    if (!fits)
        return false;
    const QRectF ink = inkBounds();
    if (ink.isEmpty())
        return true;
    const QRectF lines = placed(naturalLines());
    m_shift = {inward(lines.left(), lines.right(), ink.left(), ink.right(), m_room.left(), m_room.right()),
               // Where the room reaches below the box, letters above the box move the lines down into it.
               inward(lines.top(), lines.bottom(), ink.top(), ink.bottom(), m_room.top(), m_room.bottom(),
                      m_room.bottom() > m_box.bottom())};
    return m_room.contains(inkBounds());
}

QRectF FittedText::naturalLines() const
{
    QRectF lines;
    for (const QTextLayout &paragraph : m_paragraphs) {
        for (int i = 0; i < paragraph.lineCount(); ++i)
            lines |= paragraph.lineAt(i).naturalTextRect();
    }
    return lines;
}

QRectF FittedText::placed(const QRectF &laidOut) const
{
    const QPointF origin(m_box.left() + m_shift.x(), bounds().top());
    return {origin + laidOut.topLeft() * m_scale, laidOut.size() * m_scale};
}

QRectF FittedText::bounds() const
{
    const QRectF lines = naturalLines();
    QRectF place = aligned(QSizeF(lines.width(), lines.bottom()) * m_scale, m_box, m_alignment);
    if (m_room != m_box && place.top() < m_box.top())
        place.moveTop(m_box.top());
    return place.translated(m_shift);
}

QRectF FittedText::inkBounds() const
{
    // The faces' boxes of the glyphs are whole pixels of the large setting size, so they hold all the ink.
    QRectF ink;
    for (const QTextLayout &paragraph : m_paragraphs) {
        for (const QGlyphRun &run : paragraph.glyphRuns()) {
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype glyph = 0; glyph < glyphs.size(); ++glyph)
                ink |= run.rawFont().boundingRect(glyphs[glyph]).translated(positions[glyph]);
        }
    }
    return placed(ink);
}

bool FittedText::runsBelowBox() const
{
    // Less than a hundredth of a point is rounding.
    constexpr double tolerance = layoutUnitsPerPoint / 100;
    return std::max(bounds().bottom(), inkBounds().bottom()) > m_box.bottom() + tolerance;
}

QRectF FittedText::plate(const QMarginsF &padding) const
{
    const QRectF ink = inkBounds();
    return (ink.isEmpty() ? bounds() : bounds() | ink) + padding;
}

int FittedText::pixelsKeptClear(double clearance, double foot)
{
    constexpr double rounding = 1e-6;
    return int(std::ceil(clearance + foot - rounding));
}

void FittedText::paint(QPainter &painter) const
{
    painter.translate(placed({}).topLeft());
    painter.scale(m_scale, m_scale);
    for (const QTextLayout &paragraph : m_paragraphs)
        draw(painter, paragraph);
}

} // namespace tovalin
