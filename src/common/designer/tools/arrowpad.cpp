#include "common/designer/tools/arrowpad.h"

#include "common/designer/tools/framedpicture.h"
#include "common/designer/tools/toolbuttons.h"
#include "platform/desktop/arranging.h"

#include <QGridLayout>
#include <QToolButton>

namespace tovalin {

namespace {

struct Arrow {
    const char *name;
    const char *picture;
    QPoint direction;
    bool fast;
};

// In reading order, which is also the tab order.
constexpr Arrow arrows[] = {
    {"Up", "arrowfastup.bmp", {0, -1}, true},     {"Up", "arrowup.bmp", {0, -1}, false},
    {"Left", "arrowleftfast.bmp", {-1, 0}, true}, {"Left", "arrowleft.bmp", {-1, 0}, false},
    {"Right", "rightarrow.bmp", {1, 0}, false},   {"Right", "arrowrightfast.bmp", {1, 0}, true},
    {"Down", "arrowdown.bmp", {0, 1}, false},     {"Down", "arrowfastdown.bmp", {0, 1}, true},
};

constexpr QPoint middle(3, 2);
constexpr QSize buttonSize(32, 26);
constexpr QSize arrowSize(18, 18);

} // namespace

ArrowPad::ArrowPad(const Installation &installation, const QString &name, int step, int fastStep)
    : m_installation(installation)
    , m_grid(flushGrid(this))
{
    m_grid->setSpacing(toolSpacing / 2);
    m_grid->setAlignment(Qt::AlignCenter);
    m_grid->setColumnMinimumWidth(middle.x(), buttonSize.width());

    for (const Arrow &arrow : arrows) {
        if (arrow.fast && fastStep == 0)
            continue;
        addArrow({.objectName = name + (arrow.fast ? "Fast" : "") + arrow.name,
                  .picture = arrow.picture,
                  .spokenName = QString(arrow.name) + (arrow.fast ? ", fast" : "")},
                 arrow.direction * (arrow.fast ? 2 : 1), arrow.direction * (arrow.fast ? fastStep : step));
    }
}

void ArrowPad::addArrow(const ToolFace &face, QPoint place, QPoint step)
{
    QToolButton *button = toolButton(m_installation, face);
    button->setFixedSize(buttonSize);
    button->setIconSize(arrowSize);
    connect(button, &QToolButton::clicked, this, [this, step] { Q_EMIT moved(step); });
    m_grid->addWidget(button, middle.y() + place.y(), middle.x() + place.x());
}

ArrowPad *panArrows(const Installation &installation, FramedPicture &picture)
{
    auto *arrows = new ArrowPad(installation, "pan", 1, fastPanStep);
    QObject::connect(arrows, &ArrowPad::moved, &picture, &FramedPicture::scrollBy);
    return arrows;
}

} // namespace tovalin
