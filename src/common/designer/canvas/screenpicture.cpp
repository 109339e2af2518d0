/*
 * Keeps a decoded picture until its path, time, size or box changes, and finds the centred crop
 * for a given shape.
 */
#include "common/designer/canvas/screenpicture.h"

#include "platform/core/error.h"
#include "platform/imaging/picturefile.h"

#include <QFileInfo>

namespace tovalin {

void ScreenPicture::load(const QString &path, QSize box)
{
    const QFileInfo file(path);
    const Source source{path, file.lastModified(), file.size(), box};
    if (source == m_source)
        return;

    // Noted before decoding, so that an unreadable file is not tried again at each call.
    m_source = source;
    try {
        m_image = file.isFile() ? loadPicture(path, box, Qt::KeepAspectRatioByExpanding) : QImage();
    } catch (const Error &) {
        m_image = {}; // the gap on the page says enough
    }
}

QRectF middlePart(const QImage &picture, QSizeF box)
{
    // A square box on a 400 x 300 picture gives 300 x 300, from x 50.
    QRectF part({}, box.scaled(picture.size(), Qt::KeepAspectRatio));
    part.moveCenter(QRectF(picture.rect()).center());
    return part;
}

} // namespace tovalin
