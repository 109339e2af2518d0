/*
 * Splits rectangles by plain arithmetic on QRectF and draws nothing. The strip functions change
 * the box they are given, so successive calls peel it in call order, and what is left in it is the
 * room for the rest. Grid leaves its area alone and works out a cell from its index.
 */
#pragma once

#include <QRectF>

// Dividing a page into boxes.

namespace tovalin::content {

inline QRectF inset(const QRectF &box, double sides, double topAndBottom)
{
    return box.adjusted(sides, topAndBottom, -sides, -topAndBottom);
}

inline QRectF inset(const QRectF &box, double margin)
{
    return inset(box, margin, margin);
}

inline QRectF centeredOn(QPointF center, QSizeF size)
{
    return {center - QPointF(size.width(), size.height()) / 2, size};
}

// Each of these cuts a strip off `box`, and after it a gap, and returns the strip.

inline QRectF takeTop(QRectF &box, double height, double gap = 0)
{
    const QRectF strip(box.left(), box.top(), box.width(), height);
    // Only the top edge moves: a box from 0 to 10 that gives a strip of 2 and a gap of 0.5 then
    // runs from 2.5 to 10. A negative gap lets the rest overlap the strip.
    box.setTop(strip.bottom() + gap);
    return strip;
}

inline QRectF takeBottom(QRectF &box, double height, double gap = 0)
{
    const QRectF strip(box.left(), box.bottom() - height, box.width(), height);
    box.setBottom(strip.top() - gap);
    return strip;
}

inline QRectF takeLeft(QRectF &box, double width, double gap = 0)
{
    const QRectF strip(box.left(), box.top(), width, box.height());
    box.setLeft(strip.right() + gap);
    return strip;
}

inline QRectF takeRight(QRectF &box, double width, double gap = 0)
{
    const QRectF strip(box.right() - width, box.top(), width, box.height());
    box.setRight(strip.left() - gap);
    return strip;
}

/// Equal cells, counted row by row from 0.
struct Grid {
    QRectF area;
    int columns = 1;
    int rows = 1;
    double gap = 0;

    int count() const { return columns * rows; }

    QRectF cell(int index) const
    {
        // One gap is added before dividing because no gap follows the last cell: 4 columns in a
        // width of 11 with a gap of 1 step by 3, are 2 wide and end at 11.
        const double across = (area.width() + gap) / columns;
        const double down = (area.height() + gap) / rows;
        const int row = index / columns;
        return {area.left() + index % columns * across, area.top() + row * down, across - gap, down - gap};
    }

    // The two cells must be opposite corners of the block; the gaps inside it are covered too.
    QRectF span(int first, int last) const { return cell(first) | cell(last); }
};

} // namespace tovalin::content
