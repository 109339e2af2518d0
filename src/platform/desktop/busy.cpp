#include "platform/desktop/busy.h"

#include <QCursor>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>

#include <future>
#include <memory>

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
    std::packaged_task<void()> task(work);
    const std::unique_ptr<QThread> thread(QThread::create(std::ref(task)));
    QEventLoop loop;
    connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    thread->wait();
    task.get_future().get();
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
