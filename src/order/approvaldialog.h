#pragma once

#include "order/order.h"

#include <QDialog>

namespace tovalin {

class Installation;

/// The first step of an order: the user approves the project and the terms. "I Agree" opens the order window.
class ApprovalDialog : public QDialog
{
    Q_OBJECT

public:
    ApprovalDialog(Installation &installation, const Order &order, QWidget *parent);
};

/// Opens the dialog and returns at once. The project is printed as its rows stand when the user sends it.
void askForApproval(QWidget *opener, Installation &installation, const Order &order);

} // namespace tovalin
