#pragma once

#include "common/data/store/checklists.h"
#include "order/order.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace tovalin {

class Installation;
struct OrderProfile;

/// Leads through ordering online (step 1) and sending the project under its order number (step 2).
class OrderWindow : public QDialog
{
    Q_OBJECT

public:
    /// `ticks` says whose day texts print, whatever is ticked by the time that the user sends.
    OrderWindow(Installation &installation, Order order, QList<Tick> ticks, QWidget *parent);

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *makeOrderingStep();
    QLayout *makeWallStyleRow();
    QWidget *makeSendingStep();
    QWidget *makePrices();
    QLayout *makeButtons();

    void orderOnline();
    void storeOrderNumber();
    void writeBackTicks();
    void send();
    QString buildOrderFile(const QString &orderNumber);

    Installation &m_installation;
    const Order m_order;
    const OrderProfile &m_profile;
    const QList<Tick> m_ticks;

    QLineEdit *m_orderNumber = nullptr;
    QLabel *m_busyNote = nullptr;
};

} // namespace tovalin
