#pragma once

#include "common/data/product.h"
#include "printing/pageplan.h"
#include "support/installation/testinstallation.h"

#include <QImage>
#include <QMap>

namespace tovalin {
class LayoutTable;
}

namespace tovalin::test {

QList<std::pair<ProductId, const LayoutTable *>> productLayouts();

/// An installation with a project of each product, in which every slot and every text is filled.
class Showcase
{
public:
    /// Slot N of every page shows picture N - 1; day pictures and imprints take the last ones.
    explicit Showcase(const QList<QImage> &pictures);

    /// The month of which calendar pages are shown: it has six weeks, day texts and day pictures.
    static constexpr int month = 5;

    Installation &installation() { return *m_installation; }
    void changePages(ProductId product, const Change<Page> &change);

    /// The preview of the product's only page, or of that numbered `month`.
    PagePlan preview(ProductId product);
    PagePlan datePagePreview(int code);

    /// A page for every layout that the program can ask for, by the layout's name.
    QMap<QString, PagePlan> everyLayout();

    Sheet run(const PagePlan &plan) { return runLayout(*m_installation, plan); }

private:
    void addProject(const Product &product, const QStringList &pictures);
    void addDays(const QStringList &pictures);

    TestInstallation m_installation;
};

} // namespace tovalin::test
