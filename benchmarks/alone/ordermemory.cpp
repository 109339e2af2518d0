#include "walldesigner.h"

#include "platform/core/files.h"
#include "platform/core/memory.h"
#include "support/driving/windows.h"

#include <QApplication>
#include <QRegularExpression>

#include <cstdio>

using namespace tovalin;
using namespace tovalin::test;

// order-memory <installation> <wall calendar>
//
// Starts the program, opens the calendar, sends it, and prints the most memory held, in kilobytes. A process
// of its own, because the bench's would also count what making the photos and the other rows have left.
int main(int argc, char *argv[])
{
    shareHeapsBetweenThreads(); // as the program's main() does
    const QApplication application(argc, argv);
    const QStringList messages =
        inWallDesigner(QApplication::arguments(), [](QWidget &designer, ScriptedDesktop &) {
            click(designer, "order");
            click(*shownWindow("approval"), "I Agree");
            type(*shownWindow("upload2"), "vkemail", "100200");
            click(*shownWindow("upload2"), "Send");
        });
    std::fputs(qPrintable(messages.join('\n')), stderr);

    const QString status = readFile("/proc/self/status");
    std::puts(qPrintable(QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(status).captured(1)));
}
