#pragma once

#include <QRectF>

class QPainter;

namespace tovalin {

/// Dims what of `area` lies outside `printed`, beyond a line at the print's edge, so that the user sees
/// which part of a picture prints. Draws nothing where all of the area prints.
void shadeUnprinted(QPainter &painter, const QRectF &area, const QRectF &printed);

} // namespace tovalin
