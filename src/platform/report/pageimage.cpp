/*
 * Turns a sheet into an in-memory picture; the JPEG path saves that same picture, so a saved file
 * shows what the screen gets at equal bounds.
 */
#include "platform/report/pageimage.h"

#include "platform/core/error.h"
#include "platform/imaging/picturefile.h"
#include "platform/report/painting/pagepainter.h"
#include "platform/report/sheet.h"

#include <QPainter>

namespace tovalin {

QImage renderPage(const Sheet &page, QSize bounds)
{
    // Keeps the page's proportions: a 20000 by 10000 page in bounds of 300 by 300 becomes 300 by
    // 150.
    QImage image(page.size().scaled(bounds, Qt::KeepAspectRatio).toSize().expandedTo({1, 1}),
                 QImage::Format_RGB32);
    if (image.isNull())
        throw Error(QString("There is not enough memory to show the layout %1").arg(page.layout.name));
    image.fill(Qt::white);

    DecodedPictures pictures;
    QPainter painter(&image);
    paintPage(painter, image.rect(), page, pictures);
    painter.end();
    return image;
}

void savePageAsJpeg(const QString &path, const Sheet &page, QSize bounds, int quality)
{
    saveJpeg(renderPage(page, bounds), path, JpegQuality{quality});
}

} // namespace tovalin
