#pragma once

#include <QRectF>
#include <QTextLayout>

namespace tovalin {

struct LayoutObject;

/// A text wrapped, and then shrunk, to fit its box.
///
/// It is always set at one large pixel size, unhinted, and scaled by the painter. So its lines break and
/// measure the same on every screen, printer and PDF page.
class FittedText
{
public:
    FittedText(const QString &text, const LayoutObject &style, const QRectF &box);

    /// The font size that a style asks for, in layout units.
    static double fullSize(const LayoutObject &style);

    /// The part of the box that the lines take up.
    QRectF bounds() const;

    void paint(QPainter &painter) const;

private:
    /// Breaks the lines for a font size, in layout units, and tells whether they fit.
    bool breakLines(double size);

    QTextLayout m_layout;
    QRectF m_box;
    Qt::Alignment m_alignment;
    double m_scale = 1; ///< layout units for each pixel of `m_layout`
};

} // namespace tovalin
