#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tovalin::test {

/// Sees each window on the way, to check it or take its picture.
using Onlooker = std::function<void(QWidget &window)>;

/// With the approval dialog open: agrees, types the order number, sends, and closes the finished upload
/// window.
void approveAndSend(const QString &orderNumber, const QString &uploadWindow, const Onlooker &onlooker);

} // namespace tovalin::test
