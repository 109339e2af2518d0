#pragma once

#include <QStringList>

#include <functional>

class QWidget;

namespace tovalin::test {

class ScriptedDesktop;

/// Starts the program on the installation that the first of `arguments` names, opens the wall calendar that
/// the second names, and runs `steps` in its designer. Returns the texts of the messages that the program
/// showed meanwhile.
QStringList inWallDesigner(const QStringList &arguments,
                           const std::function<void(QWidget &designer, ScriptedDesktop &desktop)> &steps);

} // namespace tovalin::test
