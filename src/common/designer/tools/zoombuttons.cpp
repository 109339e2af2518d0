/*
 * Puts four zoom buttons in a row, coarse and fine in each direction, and passes each one's step
 * to the picture's zoomBy(), negative for zooming out. A button acts on a full click, or, where
 * the profile asks for it on the fine zoom-in, as soon as a mouse button goes down.
 */
#include "common/designer/tools/zoombuttons.h"

#include "common/designer/editing/editingprofile.h"
#include "common/designer/tools/framedpicture.h"
#include "common/designer/tools/toolbuttons.h"
#include "platform/desktop/arranging.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QToolButton>

namespace tovalin {

namespace {

/// Turns a press of the right or middle mouse button into the button's pressed() signal.
class AnyMouseButton : public QObject
{
public:
    // The button is the filter's parent and deletes it, so the caller need not keep it.
    explicit AnyMouseButton(QToolButton *button)
        : QObject(button)
    {
        button->installEventFilter(this);
    }

    bool eventFilter(QObject *button, QEvent *event) override
    {
        // Qt sends a double-click event in place of the second of two quick presses; without it
        // every other press would be lost.
        const bool press =
            event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        // The left button is left to QToolButton, which emits pressed() by itself; emitting here
        // as well would zoom twice.
        if (!press || static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            return false;
        Q_EMIT static_cast<QToolButton *>(button)->pressed();
        return true;
    }
};

} // namespace

ZoomButtons::ZoomButtons(const Installation &installation, FramedPicture &picture, const ZoomProfile &profile)
{
    QHBoxLayout *row = flushRow(this);
    row->setSpacing(toolSpacing);

    const auto add = [&](const ToolFace &face, double step, bool onPress = false) {
        QToolButton *button = toolButton(installation, face);
        const auto zoom = [&picture, step] { picture.zoomBy(step); };
        if (onPress) {
            new AnyMouseButton(button);
            connect(button, &QToolButton::pressed, &picture, zoom);
        } else {
            connect(button, &QToolButton::clicked, &picture, zoom);
        }
        row->addWidget(button);
        return button;
    };

    const QString &suffix = profile.coarseTipSuffix;
    setFocusProxy(add({"zoomInCoarse", {}, "zoomx5.bmp", "Zoom In" + suffix, "Zoom in a lot"},
                      ZoomProfile::coarseStep));
    add({"zoomInFine", {}, "zoomin.bmp", "Zoom In", "Zoom in a little"}, ZoomProfile::fineStep,
        profile.fineZoomInActsOnPress);
    // Operands of << are evaluated from left to right, so the fine button enters the row before
    // the coarse one.
    m_zoomOut << add({"zoomOutFine", {}, "zoomout.bmp", "Zoom Out", "Zoom out a little"},
                     -ZoomProfile::fineStep)
              << add({"zoomOutCoarse", {}, "zoomoutx5.bmp", "Zoom Out" + suffix, "Zoom out a lot"},
                     -ZoomProfile::coarseStep);
    // The zoom-in buttons must not shift when showZoomOut() hides these two.
    for (QWidget *button : std::as_const(m_zoomOut))
        keepPlaceWhenHidden(button);
}

void ZoomButtons::showZoomOut(bool shown)
{
    for (QWidget *button : std::as_const(m_zoomOut))
        button->setVisible(shown);
}

} // namespace tovalin
