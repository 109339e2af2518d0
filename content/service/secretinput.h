#pragma once

#include <QString>

namespace tovalin::content {

/// One line of standard input. At a terminal, it shows the prompt and hides what is typed.
QString readSecret(const QString &prompt);

} // namespace tovalin::content
