#pragma once

#include "element.h"
#include "stockpictures.h"

namespace tovalin::content {

/// The picture that `drawing` gives at `size`.
StockPicture drawnPicture(const QString &path, const Element &drawing, QSize size);

/// Reads placeholder values of the form "name=value name=value".
Attributes parseValues(const QString &text);

/// The pictures that the manifests (every CSV file in `folder`) make of the drawings beside them.
QList<StockPicture> manifestPictures(const QString &folder);

} // namespace tovalin::content
