#pragma once

#include <QPixmap>
#include <QWidget>

namespace tovalin {

/// The row of wire loops that holds pages together. It lies over its parent's other children.
class Binding : public QWidget
{
public:
    Binding(const QPixmap &loop, Qt::Orientation orientation, int length, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPixmap m_loop;
    QPoint m_step;
    int m_count;
};

} // namespace tovalin
