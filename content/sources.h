#pragma once

#include <QString>

namespace tovalin::content {

/// A file or folder of the repository's `content` folder, as in `sourcePath("themes/themes.csv")`.
QString sourcePath(const QString &relative);

} // namespace tovalin::content
