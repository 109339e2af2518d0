#pragma once

#include <QImage>

class QPainter;

namespace tovalin::content {

struct Arrangement;

/// A page in outline, legible at thumbnail size: little landscapes for photos, strokes for texts.
QImage sketch(const Arrangement &page, QSize bounds);

/// The landscape that stands for a photo. Neighbours are told apart by `variant`.
void paintScenery(QPainter &painter, const QRectF &box, int variant);

/// A hairline around the picture, so that a white page shows on a white list.
void paintEdge(QImage &page);

} // namespace tovalin::content
