#pragma once

#include <QFrame>

namespace tovalin {

/// The ground on which a designer's pages lie, in its middle. Every Paper on it casts a shadow.
class Stage : public QFrame
{
    Q_OBJECT

public:
    explicit Stage(QWidget *parent = nullptr);

    /// Below what is there already.
    void add(QWidget *widget);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tovalin
