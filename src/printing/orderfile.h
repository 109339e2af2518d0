#pragma once

#include "common/data/product.h"

namespace tovalin {

class Installation;

/// Renders the project, with the ticks as they are stored, into its password-protected order file, and
/// returns the file's real path. Meanwhile the program is Busy: its windows repaint and take no input.
///
/// Throws an Error that says why if the file cannot be made whole. An earlier file of that name is then as it
/// was, and must not be sent.
QString writeOrderFile(Installation &installation, OrderKind kind, const QString &project,
                       const QString &orderNumber);

} // namespace tovalin
