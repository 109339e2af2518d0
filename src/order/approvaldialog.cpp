/*
 * Shows the approval step of an order and, on agreement, gives way to the order window. The
 * project ticks are read while the dialog is built and travel with the order into that window;
 * nothing is passed on when the user disagrees or closes the dialog.
 */
#include "order/approvaldialog.h"

#include "common/controls/basecontrols.h"
#include "common/controls/openwindows.h"
#include "common/controls/servicelinks.h"
#include "common/data/installation.h"
#include "order/orderwindow.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/look.h"

#include <QBoxLayout>
#include <QPushButton>

namespace tovalin {

ApprovalDialog::ApprovalDialog(Installation &installation, const Order &order, QWidget *parent)
    : QDialog(parent)
{
    setUpDialog(*this, "approval", "Approval for Printing");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    registerWindow(*this, ProjectWindow::Order, order.project);

    // Two links to the same page make up one sentence. The long one is coloured like plain text
    // and skipped by the Tab key, so that `terms.` stands out as the link.
    auto *statement =
        serviceLink("I have previewed my project and I approve it for printing and agree to the",
                    installation, Site::Calendar, "terms.htm");
    auto *terms = serviceLink("terms.", installation, Site::Calendar, "terms.htm");
    statement->setFocusPolicy(Qt::NoFocus);
    statement->setStyleSheet("color: palette(window-text); padding-right: 0");
    terms->setStyleSheet("text-decoration: underline; padding-left: 2px");

    auto *agree = setRole(new QPushButton("I Agree"), Role::Primary);
    agree->setObjectName("agree");
    agree->setToolTip(agree->text());
    auto *disagree = closeButton(*this, "I Disagree");
    disagree->setToolTip(disagree->text());

    auto *sentence = new QHBoxLayout;
    sentence->setSpacing(0);
    sentence->addWidget(statement);
    sentence->addWidget(terms);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    buttons->addWidget(agree);
    buttons->addWidget(disagree);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    // Keeps the dialog at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(20);
    layout->addLayout(sentence);
    layout->addLayout(buttons);
    agree->setFocus();

    // Taken now: another calendar's designer, opened before the user agrees, would tick its own project.
    const QList<Tick> ticks = installation.checkLists().refill(CheckList::PrintProjects);
    // `order` and `ticks` are copied, but `installation` is held by reference and must outlive the
    // dialog. The order window gets the opener as its parent, not this dialog, which is closing.
    onAction(agree, &QPushButton::clicked, this, [this, &installation, order, ticks] {
        close();
        showModeless(std::make_unique<OrderWindow>(installation, order, ticks, parentWidget()));
    });
}

void askForApproval(QWidget *opener, Installation &installation, const Order &order)
{
    showModeless(std::make_unique<ApprovalDialog>(installation, order, opener));
}

} // namespace tovalin
