#pragma once

#include "dates/monthpage.h"

namespace tovalin {

class HighlightedTextEdit;
struct Product;

/// The month with a text box on each of its days, which shows what the product's page of the month prints.
class DayTextsPage : public MonthPage
{
    Q_OBJECT

public:
    DayTextsPage(Installation &installation, const Product &product, const QString &project);

    /// Stores what has been typed. That happens by itself when a box is left; call it before showMonth().
    void store();

private:
    void load() override;

    const Product &m_product;
    QList<HighlightedTextEdit *> m_boxes; ///< by cell
    bool m_showsRow = false;              ///< until it does, the boxes are blank and must not be stored
};

} // namespace tovalin
