#pragma once

#include "common/data/product.h"

#include <functional>

class QWidget;

namespace tovalin {

/// What a designer hands over when its user wants the project printed.
struct Order {
    OrderKind kind;
    QString project;
    /// Wall calendars only: lets the user choose the date pages' layout, in a dialog over the given window.
    /// It may be called after the designer has closed.
    std::function<void(QWidget *)> viewLayouts;
};

} // namespace tovalin
