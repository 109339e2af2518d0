#pragma once

#include <QString>

class QWidget;

namespace tovalin::test {

/// Goes from the main window of a household's installation to the last click of the action with this name,
/// and makes that click between beginAction() and endAction().
void perform(const QString &action, QWidget &mainWindow);

void beginAction();
[[noreturn]] void endAction();

} // namespace tovalin::test
