#pragma once

#include <QString>

namespace tovalin::content {

/// Lays out an installation in `root`, or refreshes the stock files of one.
/// The user's projects, pictures, themes and settings stay as they are.
void install(const QString &root);

} // namespace tovalin::content
