#pragma once

#include <QHash>
#include <QPoint>
#include <QWidgetList>

#include <functional>

namespace tovalin::test {

class Dice;

/// One click, drag or key. Its inputs reach the window as the window system's do, so Qt itself decides who
/// gets them, and each comes only when the program waits again: maybe in a window that the last one opened.
struct Gesture {
    QString description;
    QList<std::function<void()>> inputs;
};

Gesture clickOn(QWidget &widget, QPoint position);
Gesture doubleClickOn(QWidget &widget, QPoint position);
Gesture clickCloseBox(QWidget &window);

/// Thinks up gestures for any window. It prefers the controls that lead further, and those least used so far.
class Improviser
{
public:
    explicit Improviser(Dice &dice)
        : m_dice(dice)
    {
    }

    Gesture gestureIn(QWidget &window);

private:
    QWidget &chooseControl(const QWidgetList &controls);
    QPoint choosePoint(QWidget &control);
    Gesture drag(QWidget &from, QPoint position, const QWidgetList &controls);
    Gesture typeInto(QWidget &box, QPoint position);
    Gesture pressKey(QWidget &window);

    Dice &m_dice;
    QHash<QString, int> m_uses;
};

} // namespace tovalin::test
