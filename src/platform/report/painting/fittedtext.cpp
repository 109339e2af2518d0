#include "platform/report/painting/fittedtext.h"

#include "platform/imaging/faces.h"
#include "platform/report/layout.h"
#include "platform/report/painting/placement.h"

#include <QPainter>
#include <QRegularExpression>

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

QString withLineSeparators(QString text)
{
    return text.replace("\r\n", "\n").replace('\r', '\n').replace('\n', QChar::LineSeparator);
}

} // namespace

FittedText::FittedText(const QString &text, const LayoutObject &style, const QRectF &box)
    : m_layout(QString(), fontOf(style))
    , m_box(box)
    , m_room(box.adjusted(0, 0, 0, std::max(0.0, style.reach)))
    , m_alignment(style.alignment)
{
    m_layout.setText(drawableText(withLineSeparators(text), m_layout.font()));
    m_layout.setCacheEnabled(true);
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

QMarginsF FittedText::platePadding(const LayoutObject &style, const QRectF &box)
{
    const double beside = std::min(fullSize(style) * 0.6, box.width() / 10);
    const double above = std::min(fullSize(style) * 0.2, box.height() / 10);
    return {beside, above, beside, above};
}

bool FittedText::isBlank() const
{
    return m_layout.text().trimmed().isEmpty();
}

double FittedText::size() const
{
    return m_scale * settingPixelSize;
}

QStringList FittedText::lines() const
{
    static const QRegularExpression lineEnd(R"([\s\x{2028}]+$)");
    QStringList texts;
    for (int i = 0; i < m_layout.lineCount(); ++i) {
        const QTextLine line = m_layout.lineAt(i);
        texts << m_layout.text().mid(line.textStart(), line.textLength()).remove(lineEnd);
    }
    return texts;
}

bool FittedText::breakLines(double size)
{
    m_scale = size / settingPixelSize;
    const QSizeF room = m_room.size() / m_scale;

    const Qt::Alignment horizontal = m_alignment & Qt::AlignHorizontal_Mask;
    QTextOption option(horizontal ? horizontal : Qt::AlignHCenter);
    option.setUseDesignMetrics(true);
    option.setTabStopDistance(2 * settingPixelSize);
    option.setWrapMode(size < smallestUnbrokenSize ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                   : QTextOption::WordWrap);
    m_layout.setTextOption(option);

    bool fits = true;
    double top = 0;
    m_layout.beginLayout();
    while (fits) {
        QTextLine line = m_layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(room.width());
        line.setPosition({0, top});
        fits = line.naturalTextWidth() <= room.width() && top + line.height() <= room.height();
        top += line.height() + std::max(line.leading(), 0.0);
    }
    m_layout.endLayout();
    return fits;
}

QRectF FittedText::bounds() const
{
    QRectF lines;
    for (int i = 0; i < m_layout.lineCount(); ++i)
        lines |= m_layout.lineAt(i).naturalTextRect();
    QRectF place = aligned(QSizeF(lines.width(), lines.bottom()) * m_scale, m_box, m_alignment);
    if (m_room != m_box && place.top() < m_box.top())
        place.moveTop(m_box.top());
    return place;
}

bool FittedText::runsBelowBox() const
{
    // Less than a hundredth of a point is rounding.
    constexpr double tolerance = layoutUnitsPerPoint / 100;
    return bounds().bottom() > m_box.bottom() + tolerance;
}

int FittedText::pixelsKeptClear(double clearance, double foot)
{
    constexpr double rounding = 1e-6;
    return int(std::ceil(clearance + foot - rounding));
}

void FittedText::paint(QPainter &painter) const
{
    painter.translate(m_box.left(), bounds().top());
    painter.scale(m_scale, m_scale);
    m_layout.draw(&painter, {});
}

} // namespace tovalin
