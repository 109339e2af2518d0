#pragma once

#include "content/layouts/pieces/draft.h"

namespace tovalin::content {

/// A sponsor's or family's lines and logo, as a page's row holds them.
struct ImprintFields {
    QString table;
    QString fieldPrefix;

    /// The condition that the page has an imprint of any kind.
    QString isChosen() const;

    /// By its kind: B the four lines, C a wide picture, D a square picture beside the lines.
    void place(Draft &draft, const QRectF &box) const;
};

} // namespace tovalin::content
