#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

namespace tovalin {

class Viewport;

/// How a text is written on a picture. Everything is measured on the screen, the box from the top left
/// corner of what the user sees of the picture.
struct Lettering {
    QRect box; ///< the text starts at its top left corner, wraps at its width and is cut at its height
    QString face = "Arial";
    int pointSize = 10;
    QColor color = Qt::black;
    std::optional<QColor> shadow; ///< of a copy 2 pixels further right and down
};

/// The picture with `text` in its own pixels, so that through `viewport` it looks as `lettering` says.
/// A box of no width or height holds no text.
QImage withText(QImage picture, const QString &text, const Lettering &lettering, const Viewport &viewport);

} // namespace tovalin
