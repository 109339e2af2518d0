#pragma once

#include "content/layouts/pieces/arrangement.h"
#include "content/layouts/pieces/draft.h"

namespace tovalin::content {

/// The theme's colour or picture, from edge to edge.
void background(Draft &draft);

/// How a product frames its photos.
struct Frame {
    double width = 0;
    /// Calendars only: the other products' rules give every rectangle a colour of the theme.
    bool castsShadow = false;
};

/// One picture in the theme's border. Without the picture nothing prints.
void framedPhoto(Draft &draft, const QString &picture, const Photo &photo, const Frame &frame);

/// The page's photos; the number of each is appended to `pictureStem`.
void framedPhotos(Draft &draft, const QString &pictureStem, const Arrangement &arrangement,
                  const Frame &frame);

/// The condition that a photo prints behind `box`, where a text needs a plate. Blank if none can.
QString photoBehind(const QRectF &box, const QString &pictureStem, const Arrangement &arrangement);

/// The top of a wall or annual page: background, framed photos and the one caption.
void captionedPhotos(Draft &draft, const QString &pictureStem, const QString &caption,
                     const Arrangement &arrangement);

/// The holes of a wall calendar's wire binding, along the top or bottom edge. Previews show them.
void bindingHoles(Draft &draft, Qt::Edge edge, const QString &condition);

} // namespace tovalin::content
