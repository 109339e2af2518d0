#pragma once

#include "common/data/product.h"

#include <QMap>

#include <functional>

class QWidget;

namespace tovalin {

class Installation;

/// The two windows through which the shell reaches a product.
struct ProductWindows {
    /// Modal. Returns the name of the project that it created, or an empty one.
    std::function<QString(QWidget *parent, Installation &)> runWizard;

    /// Returns when a modal designer has closed, or as soon as a modeless one is open.
    std::function<void(QWidget *parent, Installation &, const QString &project)> openDesigner;
};

using ProductTable = QMap<ProductId, ProductWindows>;

/// The windows of all six products.
ProductTable productTable();

} // namespace tovalin
