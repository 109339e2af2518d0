#include "common/designer/canvas/paper.h"

#include <QMouseEvent>
#include <QPainter>

namespace tovalin {

Paper::Paper(const Installation &installation, QWidget *parent)
    : QWidget(parent)
    , m_installation(installation)
{
    setFocusPolicy(Qt::ClickFocus); // so that a click beside a caption ends the typing
}

void Paper::setBackground(const Theme &theme)
{
    m_background.set(m_installation, theme);
    update();
}

void Paper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_background.paint(painter, area());
}

void Paper::mousePressEvent(QMouseEvent *event)
{
    // A control that lets a press through, such as a text box beside its text, still lies there.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint()))
        Q_EMIT clicked();
}

} // namespace tovalin
