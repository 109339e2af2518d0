#pragma once

#include "common/designer/canvas/themebackground.h"

#include <QWidget>

namespace tovalin {

/// A piece of paper on the screen, with a theme's background.
class Paper : public QWidget
{
    Q_OBJECT

public:
    explicit Paper(const Installation &installation, QWidget *parent = nullptr);

    void setBackground(const Theme &theme);

    /// The part of the widget that is paper.
    virtual QRect area() const { return rect(); }

Q_SIGNALS:
    /// Where none of its controls is.
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    const Installation &m_installation;
    ThemeBackground m_background;
};

} // namespace tovalin
