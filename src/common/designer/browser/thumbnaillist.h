#pragma once

#include "platform/imaging/thumbnails.h"

#include <QCache>
#include <QListWidget>

#include <memory>
#include <optional>

namespace tovalin {

class PictureDrag;

/// Square thumbnails that can be dragged out. An item's text, which is not drawn, is its file's full path.
/// Only the thumbnails last drawn are kept in memory, at the size at which they were drawn.
class ThumbnailList : public QListWidget
{
    Q_OBJECT

public:
    explicit ThumbnailList(QWidget *parent = nullptr);
    ~ThumbnailList() override;

    void setThumbnails(Thumbnails thumbnails);
    void setSide(int pixels);

    /// The thumbnail in `row`, reduced to fit into `room`, and blank if it cannot be read back.
    QPixmap thumbnail(int row, QSize room) const;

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

    struct Drawn {
        int row;
        QSize pixels;
        bool operator==(const Drawn &) const = default;
        friend size_t qHash(const Drawn &drawn, size_t seed)
        {
            return qHashMulti(seed, drawn.row, drawn.pixels.width(), drawn.pixels.height());
        }
    };

    Thumbnails m_thumbnails;
    mutable QCache<Drawn, QPixmap> m_drawn; ///< each costs its kilobytes
    std::optional<QPoint> m_pressedAt;      ///< while the left button is held on a thumbnail
    std::unique_ptr<PictureDrag> m_drag;
};

} // namespace tovalin
