#pragma once

#include <QRectF>

namespace tovalin {

/// Where something of the given size, smaller or larger than the box, sits in it.
inline QRectF aligned(QSizeF size, const QRectF &box, Qt::Alignment alignment)
{
    QRectF place(QPointF(), size);
    place.moveCenter(box.center());
    if (alignment & Qt::AlignLeft)
        place.moveLeft(box.left());
    else if (alignment & Qt::AlignRight)
        place.moveRight(box.right());
    if (alignment & Qt::AlignTop)
        place.moveTop(box.top());
    else if (alignment & Qt::AlignBottom)
        place.moveBottom(box.bottom());
    return place;
}

} // namespace tovalin
