#include "support/ftpserver.h"

#include "support/folders.h"
#include "support/programs.h"

namespace tovalin::test {

FtpServer::FtpServer(const QStringList &faults)
{
    const QString script = sourcePath("tests/support/ftpserver.py");
    m_process.start(python, QStringList{"-Xutf8", script, m_folder.path(), m_account.user, m_account.password}
                                + faults);
    m_account.port = readLine(m_process).toInt();
}

QStringList FtpServer::stop()
{
    m_process.closeWriteChannel();
    m_process.waitForFinished();
    return QString(m_process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace tovalin::test
