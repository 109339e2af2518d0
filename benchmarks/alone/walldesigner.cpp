/*
 * Builds the program inside this process, opens one project through its window, and hands the
 * designer that appears to the caller's steps.
 */
#include "walldesigner.h"

#include "platform/desktop/look.h"
#include "shell/application.h"
#include "support/driving/windows.h"
#include "support/scripteddesktop.h"

namespace tovalin::test {

QStringList inWallDesigner(const QStringList &arguments,
                           const std::function<void(QWidget &designer, ScriptedDesktop &desktop)> &steps)
{
    applyLook();
    // Declared before the program, so that it is destroyed after it.
    ScriptedDesktop desktop;
    Application program(arguments.value(1));

    showWindow(program.window());
    pick(program.window(), "projects", arguments.value(2));
    inModal([&] { click(program.window(), "open"); }, "picalendarwall",
            [&](QWidget &designer) { steps(designer, desktop); });
    return desktop.takeMessageTexts();
}

} // namespace tovalin::test
