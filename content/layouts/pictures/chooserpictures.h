#pragma once

#include "content/drawing/stockpictures.h"

namespace tovalin::content {

/// The pictures that stand for layouts, date pages and back covers in the designers and previews.
QList<StockPicture> chooserPictures();

} // namespace tovalin::content
