#include "platform/desktop/note.h"

#include "platform/desktop/look.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

namespace tovalin {

// The note lets every press and key through to the window beneath it, so that the press that closes it
// still works the control under the pointer, and it never takes the focus from where the user types.
Note::Note(const QString &text)
    : QLabel(text, nullptr, Qt::ToolTip | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName("note");
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setRole(this, Role::Note);
    qApp->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QWidget::close);
}

Note *Note::post(const QString &text)
{
    constexpr int inset = 24;

    auto *note = new Note(text);
    const QWidget *window = QApplication::activeWindow();
    const QRect area = window ? window->geometry() : note->screen()->availableGeometry();
    note->adjustSize();
    note->move(area.right() - note->width() - inset, area.top() + inset);
    note->show();
    // The X11 window system lets presses through only where the flag changes on a window that is mapped.
    note->windowHandle()->setFlag(Qt::WindowTransparentForInput, false);
    note->windowHandle()->setFlag(Qt::WindowTransparentForInput, true);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return note;
}

bool Note::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
        close();
    return false;
}

} // namespace tovalin
