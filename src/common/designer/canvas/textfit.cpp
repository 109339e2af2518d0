#include "common/designer/canvas/textfit.h"

#include "common/data/rows/textstyle.h"
#include "platform/imaging/faces.h"
#include "platform/report/layout.h"
#include "platform/report/painting/fittedtext.h"

#include <QFontMetricsF>
#include <QTextDocument>
#include <QtMath>

namespace tovalin {

namespace {

constexpr int smallestPixelSize = 6;
/// A line is shown whole, however long, as the print shows it whole.
constexpr int smallestLinePixelSize = 1;

QFont shrunkUntil(QFont font, const auto &fits, int smallest = smallestPixelSize)
{
    while (font.pixelSize() > smallest && !fits(font))
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

/// The height that the lines take in a text box on the screen. A line that holds a character of a fallback
/// face, such as an emoji, is as tall as that face makes it.
double heightOnScreen(const QStringList &lines, const QFont &font)
{
    QTextDocument document(lines.join(u'\n'));
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    return document.size().height();
}

double widestOf(const QStringList &lines, const QFontMetricsF &metrics)
{
    double widest = 0;
    for (const QString &line : lines) {
        // The last letter of a slanted face reaches past the line's advance, and needs room too.
        const double overhang = line.isEmpty() ? 0 : std::max(0.0, -metrics.rightBearing(line.back()));
        widest = std::max(widest, metrics.horizontalAdvance(line) + overhang);
    }
    return widest;
}

/// How far the ink of a printed text reaches past its lines, in pixels of `pixelsPerUnit`.
QMargins inkBeyond(const FittedText &printed, double pixelsPerUnit)
{
    const QRectF lines = printed.bounds();
    const QRectF ink = printed.inkBounds();
    if (ink.isEmpty())
        return {};
    const auto pixels = [&](double units) { return std::max(0, qCeil(units * pixelsPerUnit)); };
    return {pixels(lines.left() - ink.left()), pixels(lines.top() - ink.top()),
            pixels(ink.right() - lines.right()), pixels(ink.bottom() - lines.bottom())};
}

} // namespace

TextFit fitLines(const QStringList &lines, QFont font, QSize area)
{
    const QString text = lines.join(u'\n');
    const auto fits = [&](const QFont &tried) {
        const QSizeF needed = QFontMetricsF(tried).size(0, text);
        // Of lines below one another, the box gives each its whole pixels.
        const double height = lines.size() == 1 ? needed.height() : heightOnScreen(lines, tried);
        return needed.width() <= area.width() && height <= area.height();
    };

    // Every size that is tried loads a font, so a text that is far too large first shrinks in proportion.
    constexpr int allowanceForHinting = 2;
    const QSizeF natural = QFontMetricsF(font).size(0, text);
    const double share = std::min(area.width() / std::max(1.0, natural.width()),
                                  area.height() / std::max(1.0, natural.height()));
    const int estimate =
        std::max(smallestLinePixelSize, qCeil(font.pixelSize() * share) + allowanceForHinting);
    font.setPixelSize(std::min(font.pixelSize(), estimate));

    font = shrunkUntil(font, fits, smallestLinePixelSize);
    // The box sets the lines with the leading of their face, and as tall as an emoji's face makes them.
    return {font, {area.width(), qCeil(heightOnScreen(lines, font))}};
}

TextFit fitAsPrinted(const QString &text, const TextStyle &style, double pixelSize, QSize area, double scale,
                     bool plated, Qt::Alignment alignment, int reach)
{
    constexpr double unitsPerPixel = layoutUnitsPerPoint;
    const LayoutObject object{.fontface = style.family(),
                              .fontsize = pixelSize,
                              .fontstyle = style.style,
                              .reach = reach * unitsPerPixel,
                              .alignment = alignment};
    const QRectF box = FittedText::textBox(object, QRectF({}, QSizeF(area) * unitsPerPixel), plated);
    const auto setting = std::make_shared<const FittedText>(text, object, box);
    const FittedText &printed = *setting;
    const QStringList lines = printed.lines();

    const QSize room = (QSizeF(area.grownBy({0, 0, 0, reach})) * scale).toSize();
    const double shownSize = printed.size() / unitsPerPixel * scale;
    // On screen the letters are regular and of whole pixels. The lines get as much narrower as they do, and
    // no wider for a size that is rounded up.
    const auto needed = [&](const QFont &tried) {
        const QFontMetricsF metrics(tried);
        const double widest = widestOf(lines, metrics);
        const double rounding = std::min(1.0, shownSize / tried.pixelSize());
        const int width =
            widest > 0 ? qFloor(box.width() * widest / printed.bounds().width() * rounding) : room.width();
        const int height =
            std::max(int(lines.size()) * qCeil(metrics.lineSpacing()), qCeil(heightOnScreen(lines, tried)));
        // A text that has shrunk fills its widest line exactly, and must not lose a word to rounding.
        return QSize(std::max(width, qCeil(widest)), height);
    };
    const auto fits = [&](const QFont &tried) { return needed(tried).boundedTo(room) == needed(tried); };

    QFont font = withFallbacks(QFont(style.family()));
    font.setHintingPreference(QFont::PreferVerticalHinting); // keeps the letters' widths
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64); // no ligatures, as in print
    font.setPixelSize(std::max(smallestPixelSize, qRound(shownSize)));
    font = shrunkUntil(font, fits);
    std::optional<double> foot;
    if (printed.runsBelowBox())
        foot = printed.plate(FittedText::platePadding(object, box)).bottom() / unitsPerPixel;
    return {font,    needed(font).boundedTo(room),
            foot,    inkBeyond(printed, font.pixelSize() / printed.size()),
            setting, scale / unitsPerPixel};
}

} // namespace tovalin
