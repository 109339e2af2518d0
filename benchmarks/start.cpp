/*
 * Times the start of the real program with 500 projects against its start with 5. Both
 * installations are laid out before any timing. Each round launches a new process in the working
 * folder, reads its error output until the log mentions the main window's flush, and then kills
 * it.
 */
#include "comparison.h"

#include "platform/core/error.h"
#include "support/folders.h"
#include "support/installation/testinstallation.h"

#include <QProcess>
#include <QRegularExpression>

namespace tovalin::bench {
namespace {

/// Lays out an installation with projects of all six products in turn, and returns its working folder.
QString installWithProjects(const QString &scratch, int count)
{
    // Destroyed on return, so the bench no longer has the installation open when the program
    // starts on it.
    test::TestInstallation installation(scratch + '/' + QString::number(count));
    const auto products = Product::all();
    for (int number = 0; number < count; ++number)
        installation.addProject(products[number % products.size()].id, QString("Project %1").arg(number));
    return installation->folders().sources();
}

/// From launching the real program until Qt reports that it has put its window on the screen.
Measure untilPainted(const QString &workingFolder)
{
    return [workingFolder] {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // Together with the rule below, this puts Qt's painting log on standard error, even though
        // no terminal is attached.
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        environment.insert("QT_LOGGING_RULES", "qt.widgets.painting.info=true");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(workingFolder);
        // Both readAll() and waitForReadyRead() follow the current channel, which would otherwise
        // be standard output.
        program.setReadChannel(QProcess::StandardError);

        const double milliseconds = timed([&] {
            program.start(test::binaryPath("bin/tovalin"));
            // The log is gathered and searched as a whole, because one line may arrive in several
            // pieces.
            for (QString log; !log.contains(QRegularExpression("Flushing.*ApplicationWindow"));
                 log += program.readAll()) {
                // Also false when the program exits early or stays silent for Qt's default of 30
                // seconds.
                if (!program.waitForReadyRead())
                    throw Error("Tovalin did not show its window in " + workingFolder);
            }
        })();
        // Stopping is not timed. The wait keeps the old process from running on into the next
        // round.
        program.kill();
        program.waitForFinished();
        return milliseconds;
    };
}

const Row start("start-500", 1.5, [](const QString &scratch) {
    return compare(untilPainted(installWithProjects(scratch, 500)),
                   untilPainted(installWithProjects(scratch, 5)));
});

} // namespace
} // namespace tovalin::bench
