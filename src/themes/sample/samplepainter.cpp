/*
 * Paints the pieces of a sample page and, in the same pass, records where clicks on them lead. The
 * constructor lays down a hot spot for the whole paper, and later calls append theirs on top, so
 * the order of drawing is also the order in which clicks are decided. box(), gridLine() and text()
 * lead to the colour they were drawn in, while pictures and placeholders add spots without an
 * action. outline() and logo() record nothing, so what lies beneath them still takes the click.
 * Theme, page and loaded pictures come from the shared SampleSource.
 */
#include "themes/sample/samplepainter.h"

#include "common/data/installation.h"
#include "platform/desktop/look.h"
#include "platform/imaging/faces.h"
#include "themes/editedtheme.h"

#include <QWidget>

namespace tovalin {

namespace {

constexpr QMargins pictureBorder(5, 5, 5, 5);
constexpr QMargins reach(2, 2, 2, 2); ///< how far beside a line or a text a click still counts
constexpr int smallestPixelSize = 6;
constexpr int placeholderPixelSize = 9;

} // namespace

SamplePainter::SamplePainter(QWidget *paper, SampleSource &source)
    : m_painter(paper)
    , m_source(source)
{
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // This spot comes first in the list and so lies beneath all others. For any other kind of
    // background nothing is recorded, and bare paper takes no clicks.
    if (theme().background == Theme::Background::Color)
        pickColorAt(paper->rect(), &Theme::backgroundColor);
    else if (theme().background == Theme::Background::Picture)
        m_hotSpots.append({paper->rect(), "Click to select an image",
                           std::bind_front(&EditedTheme::pickBackgroundPicture, &source.edited)});
}

void SamplePainter::box(const QRect &area, ThemeColor color, int cornerRadius)
{
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(color.in(theme()));
    m_painter.drawRoundedRect(area, cornerRadius, cornerRadius);
    pickColorAt(area, color);
}

void SamplePainter::outline(const QRect &area, const QColor &color)
{
    // With antialiasing, a line one pixel wide on whole coordinates would smear over two pixels.
    // The shift by half a pixel keeps it sharp, and makes the frame cover one column and one row
    // more than the area has.
    constexpr QPointF pixelCenter(0.5, 0.5);
    m_painter.setPen(color);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(QRectF(area).translated(pixelCenter));
}

void SamplePainter::gridLine(const QRect &line)
{
    m_painter.fillRect(line, theme().gridColor);
    // A line one pixel wide would be hard to hit; with two pixels added on each side the target is
    // five wide.
    pickColorAt(line + reach, &Theme::gridColor);
}

void SamplePainter::text(const QString &text, const Type &type, const QRect &area)
{
    // An empty text leaves no hot spot, so its place passes clicks on to what lies beneath.
    if (!text.isEmpty())
        pickColorAt(drawText(text, type, area) + reach, type.style);
}

void SamplePainter::picture(int index, const QRect &area, Border border)
{
    if (theme().showPictureBorder) {
        // The box is larger than the picture by five pixels on each side, and that rim is what
        // remains visible and clickable once the picture lies on it.
        box(area + pictureBorder, &Theme::pictureBorderColor);
        if (border == Border::Inert)
            m_hotSpots.append({area + pictureBorder});
    }
    if (const QImage &image = load(page().pictures.at(index), area.size()); !image.isNull())
        m_painter.drawImage(area, image, middlePart(image, area.size()));
    // Added even when no image could be loaded, so that a click inside the frame does not reach
    // the border colour or the background.
    m_hotSpots.append({area});
}

void SamplePainter::imprintLine(int index, const Type &type, const QRect &area)
{
    const QString line = page().imprint.lines.at(index).trimmed();
    const QRect taken = drawText(line, type, area);
    // Without an editor for the imprint, just the drawn text hides what is beneath it. With one,
    // the whole area of the line takes clicks, even where it is blank.
    if (!m_source.editImprint) {
        m_hotSpots.append({taken});
        return;
    }

    if (line.isEmpty()) // shows that there is something to click
        outline(area.adjusted(0, 1, 0, -2), look::line);
    m_hotSpots.append({area, "Click to edit the imprint", m_source.editImprint});
}

void SamplePainter::logo(const QRect &area)
{
    const QImage &image = load(page().imprint.picture, area.size());
    if (image.isNull())
        return;
    // Fits the whole logo inside the area without distortion: an image of 200 x 100 in a place of
    // 45 x 45 becomes 45 x 22 and is then centred.
    QRect whole({}, image.size().scaled(area.size(), Qt::KeepAspectRatio));
    whole.moveCenter(area.center());
    m_painter.drawImage(whole, image);
}

void SamplePainter::placeholder(const QString &text, const QRect &area)
{
    // The painter keeps its font and pen between calls, so both are set here; otherwise the last
    // text's face would carry over.
    QFont font;
    font.setPixelSize(placeholderPixelSize);
    m_painter.fillRect(area, look::window);
    m_painter.setFont(font);
    m_painter.setPen(look::quietInk);
    m_painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text);
    m_hotSpots.append({area});
}

void SamplePainter::pickColorAt(const QRect &area, ThemeColor color)
{
    m_hotSpots.append({area, "Click to change the color",
                       std::bind_front(&EditedTheme::pickColor, &m_source.edited, color)});
}

/// Makes a text smaller that is too long for its place, as printing does. Returns the room that it takes.
QRect SamplePainter::drawText(const QString &text, const Type &type, const QRect &area)
{
    const TextStyle &style = theme().*type.style;
    const int flags = int(type.alignment) | Qt::TextWordWrap;
    // The size of -1 leaves the font's size open; the loop below sets it in pixels.
    QFont font = withFallbacks(QFont(style.family(), -1, type.weight));
    const QString shown = drawableText(text, font);
    m_painter.setPen(style.color); // without a pen, nothing is measured
    // A null rectangle counts as contained in nothing, so the loop runs at least once and sets the
    // font before the text is drawn.
    QRect taken;
    // Tries one pixel less each time: a title of 19 goes to 18, 17 and so on until it fits. At 6
    // it stops, and the text is drawn even if it is still too big.
    for (int size = type.pixelSize; size >= smallestPixelSize && !area.contains(taken); --size) {
        font.setPixelSize(size);
        m_painter.setFont(font);
        taken = m_painter.boundingRect(area, flags, shown);
    }
    m_painter.drawText(area, flags, shown);
    // Cut to the area, so that an overlong text does not take clicks outside its place.
    return taken & area;
}

const QImage &SamplePainter::load(const QString &storedPath, QSize size)
{
    // Creates an entry on first use of a path. The hash lives in the SampleSource, so pictures
    // outlast this painter and are shared by the papers of one editor.
    ScreenPicture &picture = m_source.pictures[storedPath];
    picture.load(m_source.edited.installation().resolve(storedPath),
                 size * m_painter.device()->devicePixelRatio());
    return picture.image();
}

} // namespace tovalin
