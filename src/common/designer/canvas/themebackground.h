#pragma once

#include "common/designer/canvas/screenpicture.h"

#include <QColor>

class QPainter;

namespace tovalin {

class Installation;
struct Theme;

/// A theme's background: its colour, its picture or plain white.
class ThemeBackground
{
public:
    void set(const Installation &installation, const Theme &theme);

    /// A picture covers the area, as it does in print. One that is missing leaves the theme's colour, as
    /// print does.
    void paint(QPainter &painter, const QRect &area);

private:
    QColor m_color = Qt::white;
    QString m_picturePath;
    ScreenPicture m_picture;
};

} // namespace tovalin
