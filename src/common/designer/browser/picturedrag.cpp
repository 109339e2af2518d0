/*
 * Carries a picture's path across a window by sending drag events directly to the widgets under
 * the pointer, while a translucent label follows it. moveTo() finds the site and sends enter, move
 * and leave; drop() uses the site and position of the last moveTo(), so that has to come first.
 * m_welcome is true only between an accepted enter and the matching leave or drop.
 */
#include "common/designer/browser/picturedrag.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>

#include <utility>

namespace tovalin {

namespace {

const QString pictureFormat = "application/x-tovalin-picture";
constexpr double ghostOpacity = 0.8;

template <typename Event>
bool offer(QWidget *site, QPoint globalPosition, const QMimeData &data)
{
    Event event(site->mapFromGlobal(globalPosition), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(site, &event);
    return event.isAccepted();
}

} // namespace

QString draggedPicture(const QMimeData *data)
{
    return QString::fromUtf8(data->data(pictureFormat));
}

PictureDrag::PictureDrag(QWidget *window, const QString &path, const QPixmap &thumbnail)
    : m_window(window)
    , m_ghost(new QLabel(window))
{
    m_data.setData(pictureFormat, path.toUtf8());

    auto *translucence = new QGraphicsOpacityEffect(m_ghost);
    translucence->setOpacity(ghostOpacity);
    m_ghost->setObjectName("draggedThumbnail");
    m_ghost->setGraphicsEffect(translucence);
    // The ghost lies under the pointer and must not catch the mouse events meant for the widgets
    // below.
    m_ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_ghost->setPixmap(thumbnail);
    m_ghost->adjustSize();
}

PictureDrag::~PictureDrag()
{
    leaveSite();
    // Not at once: a drag also ends as its window hides, and the window's children must all stay until it has
    // hidden each of them.
    if (m_ghost) {
        m_ghost->hide();
        m_ghost->deleteLater();
    }
}

void PictureDrag::moveTo(QPoint globalPosition)
{
    m_position = globalPosition;
    m_ghost->move(m_window->mapFromGlobal(globalPosition) - m_ghost->rect().center());
    m_ghost->show();

    // A site is asked once, on entry. If it refuses, it is still remembered, but gets no moves,
    // drop or leave until the drag has gone elsewhere and returned.
    if (QWidget *site = dropSiteAt(globalPosition); site != m_site) {
        leaveSite();
        m_site = site;
        m_welcome = site && offer<QDragEnterEvent>(site, globalPosition, m_data);
    }
    if (m_site && m_welcome)
        offer<QDragMoveEvent>(m_site, globalPosition, m_data);
}

void PictureDrag::drop()
{
    m_ghost->hide();
    // Clearing m_welcome before the drop keeps the destructor's leaveSite() from sending a leave
    // after it.
    if (m_site && std::exchange(m_welcome, false))
        offer<QDropEvent>(m_site, m_position, m_data);
}

QWidget *PictureDrag::dropSiteAt(QPoint globalPosition) const
{
    // Not childAt(): a slot also takes a picture through the captions that lie on it.
    const QWidgetList bottomToTop = m_window->findChildren<QWidget *>();
    // Searched from the back, as a parent is listed before its children and a later sibling lies
    // above an earlier one. Dialogs can be children of the window as well; the window() test
    // leaves them out.
    const auto site = std::find_if(bottomToTop.rbegin(), bottomToTop.rend(), [&](const QWidget *widget) {
        return widget->acceptDrops() && widget->isEnabled() && widget->isVisible()
               && widget->window() == m_window->window()
               && widget->rect().contains(widget->mapFromGlobal(globalPosition));
    });
    return site == bottomToTop.rend() ? nullptr : *site;
}

void PictureDrag::leaveSite()
{
    if (m_site && std::exchange(m_welcome, false)) {
        QDragLeaveEvent event;
        QCoreApplication::sendEvent(m_site, &event);
    }
}

} // namespace tovalin
