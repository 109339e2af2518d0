#pragma once

#include <QMimeData>
#include <QPointer>
#include <QWidget>

class QLabel;

namespace tovalin {

/// The full path of the picture that is being dragged from a picture browser; empty for any other drag.
QString draggedPicture(const QMimeData *data);

/// A thumbnail on its way across its window. Widgets that accept drops get Qt's usual enter, move, leave and
/// drop events. Unlike QDrag it needs nothing from the window system and runs no event loop of its own.
/// Destroying it abandons the drag.
class PictureDrag
{
public:
    PictureDrag(QWidget *window, const QString &path, const QPixmap &thumbnail);
    ~PictureDrag();

    void moveTo(QPoint globalPosition);

    /// Drops the picture where it was last moved to, if a widget there takes it.
    void drop();

private:
    QWidget *dropSiteAt(QPoint globalPosition) const;
    void leaveSite();

    QWidget *m_window;
    QPointer<QLabel> m_ghost;
    QMimeData m_data;
    QPoint m_position;
    QPointer<QWidget> m_site;
    bool m_welcome = false; ///< the site accepted the picture when it entered
};

} // namespace tovalin
