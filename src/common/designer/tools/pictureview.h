#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

namespace tovalin {

class FramedPicture;

/// Shows what lies behind a picture's frame. It is as large as the frame, unless it is given another size, to
/// which it then scales the frame.
class PictureView : public QWidget
{
    Q_OBJECT

public:
    /// `background` shows where the picture does not reach.
    PictureView(const FramedPicture &picture, const QColor &background, QWidget *parent = nullptr);

    /// Dims what lies outside `printed`, in the frame's coordinates: the part of the frame that prints once
    /// the frame's picture is saved.
    void setPrintedPart(const QRectF &printed);

Q_SIGNALS:
    /// Only after setAcceptDrops().
    void pictureDropped(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *) override {} // the slot beneath must not take it for a click
    void mouseReleaseEvent(QMouseEvent *) override {}
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    const QImage &screenCopy();

    const FramedPicture &m_picture;
    QColor m_background;
    std::optional<QRectF> m_printed;
    QImage m_reduced;
    qint64 m_reducedFrom = 0; ///< the cache key of the pixels
};

} // namespace tovalin
