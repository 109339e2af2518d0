/*
 * Shows an image file on a button and reports a right press by a signal of its own.
 */
#include "dates/daypictureslot.h"

#include <QMouseEvent>

namespace tovalin {

DayPictureSlot::DayPictureSlot(const QString &objectName)
    : PictureButton({}, "right click to remove image")
{
    setObjectName(objectName);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void DayPictureSlot::showFile(const QString &path)
{
    constexpr QSize largestSlot(234, 165);
    // On a screen with a pixel ratio of 2 this asks for 468 by 330 pixels.
    m_file.load(path, largestSlot * devicePixelRatio());
    setPicture(QPixmap::fromImage(m_file.image()));
}

void DayPictureSlot::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        Q_EMIT rightClicked();
    else
        PictureButton::mousePressEvent(event);
}

} // namespace tovalin
