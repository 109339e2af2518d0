#pragma once

#include "platform/imaging/thumbnails.h"

#include <QListWidget>

#include <memory>
#include <optional>

namespace tovalin {

class PictureDrag;

/// Square thumbnails that can be dragged out. An item's text, which is not drawn, is its file's full path.
class ThumbnailList : public QListWidget
{
    Q_OBJECT

public:
    explicit ThumbnailList(QWidget *parent = nullptr);
    ~ThumbnailList() override;

    void setThumbnails(const QList<Thumbnail> &thumbnails);
    void setSide(int pixels);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void spreadColumns();
    void endDrag();

    std::optional<QPoint> m_pressedAt; ///< while the left button is held on a thumbnail
    std::unique_ptr<PictureDrag> m_drag;
};

} // namespace tovalin
