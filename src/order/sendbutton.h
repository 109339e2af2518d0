#pragma once

#include <QPushButton>

namespace tovalin {

/// A button that goes off as soon as the user reaches it, by a mouse press or the Tab key.
/// The focus merely coming back with its window does nothing.
class SendButton : public QPushButton
{
    Q_OBJECT

public:
    explicit SendButton(QWidget *parent = nullptr);

Q_SIGNALS:
    /// Comes once the event that caused it is over, so that a receiver may open modal windows.
    void triggered();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void trigger();

    bool m_triggered = false;
};

} // namespace tovalin
