#include "common/designer/canvas/themebackground.h"

#include "common/data/installation.h"

#include <QPainter>

namespace tovalin {

void ThemeBackground::set(const Installation &installation, const Theme &theme)
{
    using enum Theme::Background;
    // The print lays the colour under the picture too, so that it stands in for one that is missing.
    m_color = theme.background == None ? QColor(Qt::white) : theme.backgroundColor;
    m_picturePath = theme.background == Picture ? installation.resolve(theme.backgroundPicture) : QString();
}

void ThemeBackground::paint(QPainter &painter, const QRect &area)
{
    m_picture.load(m_picturePath, area.size() * painter.device()->devicePixelRatio());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (const QImage &image = m_picture.image(); image.isNull())
        painter.fillRect(area, m_color);
    else
        painter.drawImage(area, image, middlePart(image, area.size()));
}

} // namespace tovalin
