#pragma once

#include <QPixmap>
#include <QWidget>

namespace tovalin {

/// The row of wire loops that holds a wall calendar together. It lies over its parent's other children.
class Binding : public QWidget
{
public:
    /// Reaches across `width` at the height `top`.
    Binding(const QPixmap &loop, int top, int width, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPixmap m_loop;
};

} // namespace tovalin
