/*
 * Runs a Python script as a child process that serves a temporary folder. The constructor hands
 * over the account, limits and faults as arguments, then reads the port from the first line
 * printed; stop() collects the rest of the output.
 */
#include "support/ftpserver.h"

#include "support/folders.h"
#include "support/programs.h"

namespace tovalin::test {

FtpServer::FtpServer(const QStringList &faults)
{
    const QString script = sourcePath("tests/support/ftpserver.py");
    const QStringList arguments{"-Xutf8",
                                script,
                                m_folder.path(),
                                m_account.user,
                                m_account.password,
                                QString::number(slowRate),
                                QString::number(std::chrono::duration<double>(lateness).count()),
                                QString::number(kept)};
    m_process.start(python, arguments + faults);
    m_account.port = readLine(m_process).toInt();
}

QStringList FtpServer::stop()
{
    m_process.closeWriteChannel();
    m_process.waitForFinished();
    // The destructor calls stop() again, by which time the output has been taken and the list is
    // empty.
    return QString(m_process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace tovalin::test
