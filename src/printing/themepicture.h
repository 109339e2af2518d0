#pragma once

#include <QString>

namespace tovalin {

class Installation;
struct Theme;

/// Renders the background picture that the user chose for a new theme into a new file in `designs`,
/// and returns that file's stored path. The theme's row is the caller's to change. Throws when the chosen
/// picture cannot be read.
QString writeThemePicture(Installation &installation, const Theme &theme);

} // namespace tovalin
