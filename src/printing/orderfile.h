#pragma once

#include "common/data/product.h"

#include <functional>

namespace tovalin {

class Installation;

/// Renders the project, with the ticks as they are stored, into its password-protected order file, and
/// returns the file's real path. `keepAlive` is called often, so that a window can keep repainting.
///
/// Throws an Error that says why if the file cannot be made whole. An earlier file of that name is then as it
/// was, and must not be sent.
QString writeOrderFile(Installation &installation, OrderKind kind, const QString &project,
                       const QString &orderNumber, const std::function<void()> &keepAlive = {});

} // namespace tovalin
