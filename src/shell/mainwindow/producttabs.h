#pragma once

#include "common/data/product.h"

#include <QTabWidget>

namespace tovalin {

class Installation;

/// The tabs that present the six products, each with its "Create New" and its links to the print service.
class ProductTabs : public QTabWidget
{
    Q_OBJECT

public:
    explicit ProductTabs(Installation &installation, QWidget *parent = nullptr);

    struct Offer;
    struct Family;

Q_SIGNALS:
    void createRequested(tovalin::ProductId product);

private:
    QWidget *familyPage(const Family &family);
    QLayout *offerTile(const Offer &offer, const Family &family);

    Installation &m_installation;
};

} // namespace tovalin
