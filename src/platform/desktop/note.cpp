#include "platform/desktop/note.h"

#include "platform/desktop/look.h"

#include <QApplication>
#include <QScreen>

namespace tovalin {

Note::Note(const QString &text)
    : QLabel(text, nullptr, Qt::ToolTip)
{
    setObjectName("note");
    setTextFormat(Qt::PlainText);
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
