#pragma once

#include <QWidget>

namespace tovalin {

class FramedPicture;
class Installation;
struct ZoomProfile;

/// A coarse and a fine step in each direction.
class ZoomButtons : public QWidget
{
public:
    ZoomButtons(const Installation &installation, FramedPicture &picture, const ZoomProfile &profile);

    void showZoomOut(bool shown);

private:
    QList<QWidget *> m_zoomOut;
};

} // namespace tovalin
