/*
 * Stacks widgets about the middle of its height and paints a soft shadow under each visible Paper
 * among its descendants, at the place where it stands when the stage is painted.
 */
#include "common/designer/canvas/stage.h"

#include "common/designer/canvas/paper.h"
#include "platform/desktop/look.h"

#include <QPainter>
#include <QVBoxLayout>

namespace tovalin {

namespace {

constexpr int shadowWidth = 7;
constexpr QPoint shadowOffset(0, 2);
constexpr QColor shadowLayer(0, 0, 0, 6);

} // namespace

Stage::Stage(QWidget *parent)
    : QFrame(parent)
{
    setObjectName("stage");
    setRole(this, Role::Stage);
    setFocusPolicy(Qt::ClickFocus);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(shadowWidth, shadowWidth, shadowWidth, shadowWidth);
    column->addStretch();
    column->addStretch();
}

void Stage::add(QWidget *widget)
{
    auto *column = static_cast<QVBoxLayout *>(layout());
    // Before the closing stretch, so that the widgets stay between the two stretches in the order
    // of their adding.
    column->insertWidget(column->count() - 1, widget, 0, Qt::AlignHCenter);
}

void Stage::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadowLayer);
    for (const Paper *paper : findChildren<Paper *>()) {
        if (!paper->isVisibleTo(this))
            continue;
        const QRect area = paper->area().translated(paper->mapTo(this, shadowOffset));
        // The layers add up: all seven lie beside the paper and only the widest at the rim, so the
        // shadow fades outwards.
        for (int spread = 1; spread <= shadowWidth; ++spread)
            painter.drawRoundedRect(area.adjusted(-spread, -spread, spread, spread), spread, spread);
    }
}

} // namespace tovalin
