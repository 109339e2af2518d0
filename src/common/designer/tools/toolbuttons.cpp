/*
 * Makes the buttons, rows and labels that the picture tools share, so that they look alike. The
 * widgets are made without a parent and belong to the layout's widget once the caller has placed
 * them.
 */
#include "common/designer/tools/toolbuttons.h"

#include "common/controls/basecontrols.h"
#include "common/controls/picturecontrols.h"
#include "platform/desktop/look.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace tovalin {

QToolButton *toolButton(const Installation &installation, const ToolFace &face)
{
    constexpr int leastHeight = 28;

    auto *button = new QToolButton;
    button->setObjectName(face.objectName);
    // Qt takes a single '&' for a shortcut mark, so "Font & Size" is passed as "Font && Size" to
    // show one '&'. The caption is copied first because replace() changes the string it is called
    // on.
    button->setText(QString(face.caption).replace('&', "&&"));
    button->setToolTip(face.tip);
    button->setAccessibleName(face.spokenName);
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    if (face.picture.isEmpty()) {
        button->setMinimumHeight(leastHeight);
    } else {
        setPicture(*button, stockPicture(installation, "images\\" + face.picture));
        // The style would otherwise decide whether a caption shows beside its picture.
        button->setToolButtonStyle(face.caption.isEmpty() ? Qt::ToolButtonIconOnly
                                                          : Qt::ToolButtonTextUnderIcon);
    }
    return button;
}

QLayout *buttonRow(const QList<QWidget *> &buttons)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(toolSpacing);
    // Equal stretch gives each button the same share of spare width.
    for (QWidget *button : buttons)
        row->addWidget(button, 1);
    return row;
}

QLabel *toolHeading(const QString &text)
{
    auto *heading = setRole(new QLabel(text), Role::Heading);
    heading->setAlignment(Qt::AlignCenter);
    return heading;
}

QLabel *zoomNotice()
{
    QLabel *notice = wrappedLabel("Must Zoom In Image before you can Save", Role::Alert);
    notice->setObjectName("zoomNotice");
    notice->setAlignment(Qt::AlignCenter);
    return notice;
}

} // namespace tovalin
