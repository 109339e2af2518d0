#pragma once

#include "common/data/rows/theme.h"
#include "common/data/store/rows.h"

namespace tovalin {

struct Product;

/// The theme table. Names are compared trimmed, case included.
class Themes : TableView<Theme>
{
public:
    using TableView::TableView;

    /// In order of character code; of equal names, the one added first.
    QList<Theme> all() const;
    std::optional<Theme> find(const QString &name) const;
    /// Throws if the theme has been deleted.
    Theme get(ThemeId id) const;

    /// The theme to paint and print a page with: the one it names; if that is gone, the product's default;
    /// else, and for a page that names none, the first by name.
    Theme forPage(const Product &product, const QString &name) const;

    ThemeId add(const Theme &theme = {}) const;
    void update(ThemeId id, const Change<Theme> &change) const;
    void remove(ThemeId id) const;

private:
    ThemeId living(ThemeId id) const;
};

} // namespace tovalin
