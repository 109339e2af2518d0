#pragma once

#include "common/data/product.h"
#include "common/data/rows/service.h"

namespace tovalin {

/// What the order window says, and where it links, for one kind of order.
struct OrderProfile {
    static const OrderProfile &of(OrderKind kind);

    QString name;         ///< as in "<name> to Order:"
    QString sendingName;  ///< as in "Send your <name> to us for Printing"
    QString reminderName; ///< as in "After you order your <name> online"
    QString pricePage;
    QString orderPage;
    Site infoSite;
    Site speedSite;
    QString orderTip;
    QString sendTip;
    QString busyNote;
    QString startMessage;
    bool printsDates = false;
};

} // namespace tovalin
