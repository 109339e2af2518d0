#pragma once

#include <QAbstractButton>

namespace tovalin {

/// A button that is a patch of colour.
class Swatch : public QAbstractButton
{
public:
    explicit Swatch(QWidget *parent = nullptr);

    void setColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_color;
};

} // namespace tovalin
