#pragma once

#include <QRectF>
#include <QTextLayout>

#include <deque>

namespace tovalin {

struct LayoutObject;

/// A text wrapped, and then shrunk, until its lines and all of its ink fit its box, or its box and the
/// style's reach below it. Letters that reach past a side that the lines are set against, as an accent does
/// above a text at the top of its box, move the lines in by as much instead. A character that no installed
/// face has is left out. Each line that the text begins takes its direction from its own first strong
/// character, as it does in a text box on the screen.
///
/// It is always set at one large pixel size, unhinted, and scaled by the painter. So its lines break and
/// measure the same on every screen, printer and PDF page.
class FittedText
{
public:
    FittedText(const QString &text, const LayoutObject &style, const QRectF &box);

    /// The text without the characters that it leaves out in the style: those that no installed face has.
    static QString printable(const QString &text, const LayoutObject &style);

    /// What a plate takes off the box. It follows the size of the letters, but leaves most to the text.
    static QMarginsF platePadding(const LayoutObject &style, const QRectF &box);

    /// The part of its box in which a text is set: a plate takes some of it, unless the text may run below
    /// the box, where the plate lies around the lines instead.
    static QRectF textBox(const LayoutObject &style, const QRectF &box, bool plated);

    /// Whether nothing of the text shows: it holds only blanks and characters that no face has.
    bool isBlank() const;

    /// The font size at which the text fits, in layout units.
    double size() const;

    /// Without the blanks at which they break.
    QStringList lines() const;

    /// The part of the box that the lines take up. A text that is too tall for the box starts at its top.
    QRectF bounds() const;

    /// What the letters cover, accents, descenders and overhangs included. It lies inside the box, or the box
    /// and its reach, just as the lines do.
    QRectF inkBounds() const;

    /// Whether the text's lines or its ink take some of the reach below its box.
    bool runsBelowBox() const;

    /// Where a plate lies that keeps the text readable on what is behind it: around its lines and all of its
    /// ink, by `padding`.
    QRectF plate(const QMarginsF &padding) const;

    /// The whole pixels of the screen that a text gives up at its top to keep `clearance` pixels below an
    /// earlier text whose plate reaches `foot` pixels below the top of its own box. The screen and the
    /// printed page both round so, and give up the same room.
    static int pixelsKeptClear(double clearance, double foot);

    void paint(QPainter &painter) const;

private:
    /// Breaks the lines for a font size, in layout units, and tells whether they fit.
    bool breakLines(double size);

    /// The lines' own rectangle, in pixels of `m_paragraphs`.
    QRectF naturalLines() const;
    /// Where a rectangle of the laid out lines lies on the page.
    QRectF placed(const QRectF &laidOut) const;

    std::deque<QTextLayout> m_paragraphs; ///< one for each line that the text begins
    QRectF m_box;
    QRectF m_room; ///< the box and its reach
    Qt::Alignment m_alignment;
    double m_scale = 1; ///< layout units for each pixel of `m_paragraphs`
    /// How far the lines move off a side of the room that they are set against, for the letters that reach
    /// past it.
    QPointF m_shift;
};

} // namespace tovalin
