/*
 * Keeps the pixels, the way back to the original and the viewport in step: each change updates
 * them first and emits changed() last, so that listeners read the finished state.
 */
#include "common/designer/tools/framedpicture.h"

namespace tovalin {

void FramedPicture::reset(QSize frame)
{
    m_viewport = Viewport({0, 0}, frame);
    // Leaves no original: until the next open(), original() throws std::bad_function_call.
    open({}, {});
}

void FramedPicture::open(const QImage &picture, Original original)
{
    m_original = std::move(original);
    m_pixels = picture;
    m_viewport.replacePicture(picture.size());
    Q_EMIT changed();
}

void FramedPicture::setPixels(const QImage &pixels)
{
    m_pixels = pixels;
    m_viewport.setPictureSize(pixels.size());
    Q_EMIT changed();
}

void FramedPicture::fit()
{
    m_viewport.fit();
    Q_EMIT changed();
}

void FramedPicture::zoomBy(double percent)
{
    m_viewport.zoomBy(percent);
    Q_EMIT changed();
    Q_EMIT zoomed();
}

void FramedPicture::scrollBy(QPoint pixels)
{
    m_viewport.scrollBy(pixels);
    Q_EMIT changed();
}

} // namespace tovalin
