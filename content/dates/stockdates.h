#pragma once

namespace tovalin {
class Installation;
}

namespace tovalin::content {

/// Fills the holidays and the date sets from their rules. Sets that the user has ticked stay ticked.
void installDates(Installation &installation);

} // namespace tovalin::content
