/*
 * Runs the program with the driver plugin and talks to it in lines over its standard streams. The
 * constructor returns at "ready", go() sends the mishap that the plugin waits for, and outcome()
 * reads the rest once the process has ended, so they belong in this order.
 */
#include "drivenprogram.h"

#include "platform/core/error.h"
#include "support/folders.h"

#include <csignal>

namespace tovalin::test {

namespace {
constexpr int patience = 300'000; // milliseconds
}

DrivenProgram::DrivenProgram(const QString &root, const QString &action, QStringList command)
{
    if (command.isEmpty())
        command << binaryPath("bin/tovalin");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_PLUGIN_PATH", binaryPath("plugins"));
    environment.insert("QT_QPA_GENERIC_PLUGINS", "driver:" + action);
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setWorkingDirectory(root + "/sources");
    m_process.start(command.first(), command.sliced(1));

    // Searches all the output so far, as "ready" may arrive in pieces. Each new piece starts the
    // wait afresh.
    while (!m_output.contains("ready\n")) {
        if (!m_process.waitForReadyRead(patience))
            throw Error("The program did not get as far as " + action + ":\n" + m_output);
        m_output += m_process.readAll();
    }
}

void DrivenProgram::go(const QString &mishap)
{
    // The plugin reads two words: the default "no mishap" gives "no" and "mishap", which match
    // none of its cases.
    m_process.write(mishap.toUtf8() + '\n');
    m_process.waitForBytesWritten();
}

DrivenProgram::Outcome DrivenProgram::outcome()
{
    m_process.waitForFinished(patience);
    Outcome outcome{.output = m_output + m_process.readAll()};
    // On Unix the exit code of a crashed process is its signal, which tells a kill from a crash of
    // the program's own.
    outcome.killed = m_process.exitStatus() == QProcess::CrashExit && m_process.exitCode() == SIGKILL;
    for (const QString &line : outcome.output.split('\n')) {
        const QString word = line.section(' ', 0, 0);
        const QString rest = line.section(' ', 1);
        if (word == "failure") {
            outcome.failures << rest;
        } else if (word == "done") {
            outcome.finished = true;
            outcome.fileChanges = rest.toInt();
        }
    }
    return outcome;
}

} // namespace tovalin::test
