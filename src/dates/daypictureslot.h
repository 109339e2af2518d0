#pragma once

#include "common/controls/picturecontrols.h"
#include "common/designer/canvas/screenpicture.h"

namespace tovalin {

/// The picture of one cell of the day grid. It takes clicks all over, with or without a picture.
class DayPictureSlot : public PictureButton
{
    Q_OBJECT

public:
    explicit DayPictureSlot(const QString &objectName);

    /// A blank path or a missing file leaves the slot empty.
    void showFile(const QString &path);

Q_SIGNALS:
    void rightClicked();

protected:
    bool hitButton(const QPoint &position) const override { return rect().contains(position); }
    void mousePressEvent(QMouseEvent *event) override;
    /// A double click counts once, or it would open two dialogs.
    void mouseDoubleClickEvent(QMouseEvent *) override {}

private:
    ScreenPicture m_file;
};

} // namespace tovalin
