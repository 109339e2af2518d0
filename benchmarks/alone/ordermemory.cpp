#include "common/data/installation.h"
#include "platform/core/files.h"
#include "printing/orderfile.h"

#include <QApplication>
#include <QRegularExpression>

#include <cstdio>

using namespace tovalin;

// order-memory <installation> <wall calendar>
//
// Writes the order file and prints the most memory held, in kilobytes. A process of its own, because the
// bench's would also count what making the photos and the other rows have left behind.
int main(int argc, char *argv[])
{
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    Installation installation(arguments.value(1));
    writeOrderFile(installation, OrderKind::Wall, arguments.value(2), "1");

    const QString status = readFile("/proc/self/status");
    std::puts(qPrintable(QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(status).captured(1)));
}
