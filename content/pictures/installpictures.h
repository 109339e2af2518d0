#pragma once

namespace tovalin {
class Installation;
}

namespace tovalin::content {

/// Draws what the manifests in this folder list: buttons, clip art and sample images.
void installPictures(Installation &installation);

} // namespace tovalin::content
