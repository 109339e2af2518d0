#pragma once

namespace tovalin {
class Installation;
}

namespace tovalin::content {

/// Draws the stock themes' backgrounds and adds the themes that the installation has never had.
/// A theme is offered once: after that it is the user's to edit, rename or delete.
void installThemes(Installation &installation);

} // namespace tovalin::content
