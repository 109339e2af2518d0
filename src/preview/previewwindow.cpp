/*
 * Builds the window of preview buttons and runs the preview that is chosen. The constructor lays
 * out the heading, an empty row for the choices and the Close button; callers then add the choices
 * and call exec. The ticks read at construction are written back before a side is previewed,
 * because the plan is made from the store and not from this window.
 */
#include "preview/previewwindow.h"

#include "common/controls/basecontrols.h"
#include "common/controls/picturecontrols.h"
#include "common/data/installation.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/look.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tovalin {

namespace {

constexpr int margin = 20;
constexpr int spacing = 14;
constexpr int buttonHeight = 36;
constexpr QSize pictureRoom{240, 190};

} // namespace

PreviewWindow::PreviewWindow(const PreviewedPage &page, const QString &objectName, const QString &title,
                             QWidget *parent, CheckList checkList)
    : QDialog(parent)
    , m_page(page)
    , m_checkList(checkList)
    , m_ticks(page.installation.checkLists().refill(checkList))
    , m_choices(new QHBoxLayout)
    , m_close(closeButton(*this))
{
    setUpDialog(*this, objectName, title);
    m_close->setToolTip("Close");
    auto *heading = setRole(new QLabel("  " + title + "  "), Role::Title);
    heading->setObjectName("heading");

    auto *layout = new QVBoxLayout(this);
    // Holds the window to its size hint until addChoice adds a picture and loosens this.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    // The row has no parent until this call, which hands it to the outer layout. It is still empty
    // here.
    layout->addLayout(m_choices, 1);
    layout->addWidget(m_close, 0, Qt::AlignRight);
}

void PreviewWindow::addSide(const Choice &choice, Side side)
{
    // Captures side by value, because the click comes after addSide has returned.
    addChoice(choice, [this, side] {
        writeBackTicks();
        previewPage(this, m_page, side);
    });
}

void PreviewWindow::addChoice(const Choice &choice, const std::function<void()> &action)
{
    auto *button = new QPushButton(choice.caption);
    button->setObjectName(choice.objectName);
    button->setToolTip(choice.tip);
    button->setAccessibleDescription(choice.tip);
    button->setMinimumHeight(buttonHeight);
    onAction(button, &QPushButton::clicked, this, action);
    if (!choice.icon.isEmpty())
        setPicture(*button, stockPicture(m_page.installation, choice.icon));
    // Has to be read before the button joins the row, which is not empty from then on.
    const bool isFirst = m_choices->isEmpty();
    if (isFirst)
        setRole(button, Role::Primary);

    if (choice.picture.isEmpty()) {
        m_choices->addWidget(button);
    } else {
        m_choices->addWidget(withPicture(button, choice));
        layout()->setSizeConstraint(QLayout::SetMinimumSize); // a picture gains from more room
    }
    // Moves Close behind the newest button: after adding A and then B, the tab order is A, B,
    // Close.
    setTabOrder(button, m_close);
    if (isFirst)
        button->setFocus();
}

void PreviewWindow::writeBackTicks() const
{
    m_page.installation.checkLists().writeBack(m_checkList, m_ticks);
}

// The returned frame owns the picture and the button but has no parent itself, so the caller must
// put it into a layout.
QWidget *PreviewWindow::withPicture(QPushButton *button, const Choice &choice) const
{
    auto *picture = new PictureLabel(stockPicture(m_page.installation, choice.picture));
    picture->setObjectName(choice.objectName + "Picture");
    picture->setMinimumSize(pictureRoom);

    auto *stage = setRole(new QFrame, Role::Stage);
    auto *layout = new QVBoxLayout(stage);
    layout->setContentsMargins(spacing, spacing, spacing, spacing);
    layout->setSpacing(spacing);
    // The stretch gives extra height to the picture, while the button keeps its own.
    layout->addWidget(picture, 1);
    layout->addWidget(button);
    return stage;
}

} // namespace tovalin
