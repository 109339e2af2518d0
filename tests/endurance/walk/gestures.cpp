/*
 * Turns chance into gestures that a user could make in a window. Improviser::gestureIn() either
 * presses a key or picks a control by weight and a point in it, and then types, drags or clicks
 * there. Nothing is sent at that time: a Gesture only carries the inputs, for the caller to run
 * one after the other. The names that nameOf() finds tie it together, as they decide the weights,
 * count the uses and appear in the descriptions.
 */
#include "gestures.h"

#include "dice.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace tovalin::test {

namespace {

using Input = std::function<void()>;

const QStringList texts{"Holidays",
                        "100200",
                        "2031",
                        "7",
                        " ",
                        "Family",
                        "../x",
                        "%1 & <b>",
                        "ÆØÅ ß",
                        "家族の写真",
                        "שלום",
                        "🎂🎂🎂",
                        QString("Very long words ").repeated(20)};

// Each entry is equally likely, so Tab, being listed twice, comes up twice as often as any other
// key.
const QList<QKeyCombination> keys{
    Qt::Key_Tab,
    Qt::Key_Tab,
    Qt::SHIFT | Qt::Key_Backtab,
    Qt::Key_Return,
    Qt::Key_Space,
    Qt::Key_Escape,
    Qt::Key_Delete,
    Qt::Key_Backspace,
    Qt::Key_Up,
    Qt::Key_Down,
    Qt::Key_Left,
    Qt::Key_Right,
    Qt::Key_Home,
    Qt::Key_End,
    Qt::Key_PageUp,
    Qt::Key_PageDown,
    Qt::CTRL | Qt::Key_A,
    Qt::CTRL | Qt::Key_X,
    Qt::CTRL | Qt::Key_V,
    Qt::CTRL | Qt::Key_Z,
    Qt::CTRL | Qt::Key_R,
    Qt::CTRL | Qt::Key_Tab,
};

/// A list or a text box, for its viewport.
const QWidget &ownerOf(const QWidget &widget)
{
    // The viewport is the widget that gets the mouse, but the name, the class and the items belong
    // to the scroll area round it.
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget.parentWidget());
    return area && area->viewport() == &widget ? *area : widget;
}

QString nameOf(const QWidget &widget)
{
    // The first name that is not empty wins, and the class name is the last resort. A button with
    // the text "&Open" and no object name is called "Open".
    const QWidget &control = ownerOf(widget);
    const auto *button = qobject_cast<const QAbstractButton *>(&control);
    for (const QString &name :
         {control.objectName(), button ? button->text() : QString(), control.accessibleName()}) {
        if (!name.isEmpty())
            return name.simplified().remove('&');
    }
    return control.metaObject()->className();
}

QString placeOf(const QWidget &widget, QPoint position)
{
    return QString("%1 (%2, %3)").arg(nameOf(widget)).arg(position.x()).arg(position.y());
}

bool takesText(const QWidget &widget)
{
    const QWidget &control = ownerOf(widget);
    return control.inherits("QLineEdit") || control.inherits("QTextEdit")
           || control.inherits("QPlainTextEdit");
}

/// Every widget that is more than a frame round others.
QWidgetList controlsOf(const QWidget &window)
{
    // The search also finds the widgets of child dialogs, which the comparison of windows drops.
    // Scroll areas and tab widgets go too, while their viewports and tab bars stay. Only plain
    // labels are dropped, not classes derived from QLabel. What is left has a visible part, which
    // choosePoint() relies on.
    QWidgetList widgets = window.findChildren<QWidget *>();
    widgets.removeIf([&](const QWidget *widget) {
        return widget->window() != &window || !widget->isVisible() || !widget->isEnabled() || widget->layout()
               || widget->metaObject() == &QLabel::staticMetaObject || widget->inherits("QAbstractScrollArea")
               || widget->inherits("QTabWidget") || widget->visibleRegion().isEmpty();
    });
    return widgets;
}

bool editsPicture(const QWidget *widget)
{
    // Climbs the parents until it meets the panel or runs out of them.
    return widget && (widget->objectName() == "editingPanel" || editsPicture(widget->parentWidget()));
}

double weightOf(const QWidget &control, int uses)
{
    static const QHash<QString, double> byName{
        {"savePicture", 30}, {"zoomInCoarse", 20}, {"thumbnails", 15}, {"agree", 5},    {"name", 5},
        {"ok", 5},           {"open", 5},          {"send", 5},        {"cancel", 0.1}, {"close", 0.1},
        {"delete", 0.1},     {"print", 0.1},
    };

    const bool offersChoices = control.inherits("QTabBar") || ownerOf(control).inherits("QAbstractItemView");
    // An unnamed control starts at 1.7, falls to 0.95 after one use and to 0.5 after four, and
    // never quite reaches 0.2. Lists, tab bars and the picture editor keep their 2, since one
    // control there offers many choices.
    const double byKind = offersChoices || editsPicture(&control) ? 2 : 0.2 + 1.5 / (1 + uses);
    // The name is looked up as it is and then in lower case, so a button "Cancel" finds "cancel".
    // A weight from the table does not fall with use.
    return byName.value(nameOf(control), byName.value(nameOf(control).toLower(), byKind));
}

/// The window may be gone by the time of the input.
Input inputTo(const QWidget &widget, const std::function<void(QWindow *)> &send)
{
    return [window = QPointer(widget.window()->windowHandle()), send] {
        if (window)
            send(window);
    };
}

Input mouse(QTest::MouseAction action, const QWidget &widget, QPoint position)
{
    const Qt::MouseButton button = action == QTest::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The place is worked out now, in the window's coordinates, because the widget may no longer
    // exist when the input is sent.
    return inputTo(widget, [=, place = widget.mapTo(widget.window(), position)](QWindow *window) {
        QTest::mouseEvent(action, window, button, {}, place);
    });
}

Input key(const QWidget &widget, QKeyCombination combination)
{
    return inputTo(widget, [=](QWindow *window) {
        QTest::keyClick(window, combination.key(), combination.keyboardModifiers());
    });
}

} // namespace

Gesture clickOn(QWidget &widget, QPoint position)
{
    return {"click " + placeOf(widget, position),
            {mouse(QTest::MousePress, widget, position), mouse(QTest::MouseRelease, widget, position)}};
}

Gesture doubleClickOn(QWidget &widget, QPoint position)
{
    // QTest spaces its clicks out in time, and would send a whole double click without waiting in between.
    Gesture gesture{"double-click " + placeOf(widget, position), clickOn(widget, position).inputs};
    // Sets QTest's clock back just before the first release, so that the second press comes soon
    // enough to make a double click. All four inputs remain separate.
    gesture.inputs.last() = [release = gesture.inputs.last()] {
        QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
        release();
    };
    gesture.inputs += clickOn(widget, position).inputs;
    return gesture;
}

Gesture clickCloseBox(QWidget &window)
{
    // Closes through the QWindow, so the window gets a close event and can still refuse.
    return {"close box", {inputTo(window, &QWindow::close)}};
}

Gesture Improviser::gestureIn(QWidget &window)
{
    if (m_dice.oneIn(8))
        return pressKey(window);

    const QWidgetList controls = controlsOf(window);
    // Without any usable control, the window itself takes the gesture.
    QWidget &control = controls.isEmpty() ? window : chooseControl(controls);
    const QPoint position = choosePoint(control);
    if (takesText(control))
        return typeInto(control, position);
    // Thumbnails are dragged nine times out of ten, other controls once in 25. Text boxes never
    // get here, as they are always typed into.
    if (nameOf(control) == "thumbnails" ? !m_dice.oneIn(10) : m_dice.oneIn(25))
        return drag(control, position, controls);
    return m_dice.oneIn(12) ? doubleClickOn(control, position) : clickOn(control, position);
}

QWidget &Improviser::chooseControl(const QWidgetList &controls)
{
    // Returns a reference, so the same lambda reads the count and raises it; a new control starts
    // at 0. Controls with the same name in the same window share one count.
    const auto usesOf = [this](const QWidget &control) -> int & {
        return m_uses[control.window()->objectName() + '/' + nameOf(control)];
    };

    QList<double> weights;
    for (const QWidget *control : controls)
        weights << weightOf(*control, usesOf(*control));
    QWidget &chosen = *controls[m_dice.weighted(weights)];
    ++usesOf(chosen);
    return chosen;
}

QPoint Improviser::choosePoint(QWidget &control)
{
    constexpr int tries = 20;
    constexpr int middleOfIndicator = 8;

    const QRect area = control.visibleRegion().boundingRect();
    const auto *list = qobject_cast<const QAbstractItemView *>(&ownerOf(control));
    QPoint point = m_dice.pointIn(area);
    // Rolls again up to 20 times to hit an item, as a short list is mostly blank. An empty list
    // keeps its last point.
    for (int count = 0; list && !list->indexAt(point).isValid() && count < tries; ++count)
        point = m_dice.pointIn(area);

    const bool hasIndicator = control.inherits("QCheckBox") || control.inherits("QRadioButton");
    // Only x is moved, on to the box at the left edge. Check boxes and radio buttons always get
    // this, checkable items one time in three, so that the rest of the item is clicked too.
    if (hasIndicator || (list && list->indexAt(point).flags() & Qt::ItemIsUserCheckable && m_dice.oneIn(3)))
        point.setX(middleOfIndicator);
    return point;
}

Gesture Improviser::drag(QWidget &from, QPoint position, const QWidgetList &controls)
{
    QWidgetList sites = controls;
    // Text boxes accept drops as well, but are not wanted as targets.
    sites.removeIf([](const QWidget *site) { return !site->acceptDrops() || takesText(*site); });
    // With no site to drop on, and otherwise one time in ten, the drag ends anywhere in the
    // window.
    QWidget &target = sites.isEmpty() || m_dice.oneIn(10) ? *from.window() : *m_dice.oneOf(sites);
    const QPoint end = m_dice.pointIn(target.visibleRegion().boundingRect());

    Gesture gesture{"drag " + placeOf(from, position) + " to " + placeOf(target, end),
                    {mouse(QTest::MousePress, from, position), mouse(QTest::MouseMove, target, end)}};
    // The key comes after the move and before the release, while the button is still down.
    if (m_dice.oneIn(10)) {
        const Gesture interruption = pressKey(*from.window());
        gesture.description += " and on the way " + interruption.description;
        gesture.inputs += interruption.inputs;
    }
    gesture.inputs << mouse(QTest::MouseRelease, target, end);
    return gesture;
}

Gesture Improviser::typeInto(QWidget &box, QPoint position)
{
    const QString text = m_dice.oneOf(texts);
    // Both values go into one arg() call, which fills the places in a single pass. With two calls,
    // the "%1" in one of the texts would itself be replaced.
    Gesture gesture{QString(R"(type "%1" into %2)").arg(text.left(20), nameOf(box)),
                    clickOn(box, position).inputs};
    // Half the time the old text is selected first and so replaced; otherwise the new text goes in
    // where the click put the cursor.
    if (m_dice.oneIn(2))
        gesture.inputs << key(box, Qt::CTRL | Qt::Key_A);
    // The whole text travels in one key event, which also works for characters that have no key of
    // their own.
    gesture.inputs << inputTo(box, [text](QWindow *window) {
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, text, {});
    });
    return gesture;
}

Gesture Improviser::pressKey(QWidget &window)
{
    const QKeyCombination combination = m_dice.oneOf(keys);
    // The focus serves only the description. The key goes to the window, and Qt passes it on.
    const QWidget *focus = window.focusWidget();
    return {"press " + QKeySequence(combination).toString() + " in " + nameOf(focus ? *focus : window),
            {key(window, combination)}};
}

} // namespace tovalin::test
