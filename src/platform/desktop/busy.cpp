#include "platform/desktop/busy.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>

#include <future>

namespace tovalin {

Busy::Busy()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    qApp->installEventFilter(this);
}

Busy::~Busy()
{
    keepPainting(); // drops the input that has come since
    QGuiApplication::restoreOverrideCursor();
}

void Busy::keepPainting()
{
    QCoreApplication::processEvents();
}

void Busy::waitFor(const std::function<void()> &work)
{
    constexpr std::chrono::milliseconds frame(15);

    std::future<void> result = std::async(std::launch::async, work);
    do
        keepPainting();
    while (result.wait_for(frame) != std::future_status::ready);
    result.get();
}

bool Busy::eventFilter(QObject *, QEvent *event)
{
    // Releases pass, so that a button or key that was down when the step began does not stay down.
    switch (event->type()) {
    case QEvent::Close:
        event->ignore();
        return true;
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonPress:
    case QEvent::Shortcut:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace tovalin
