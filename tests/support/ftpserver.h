#pragma once

#include "platform/ftp/ftpclient.h"

#include <QProcess>
#include <QTemporaryDir>

namespace tovalin::test {

/// A real FTP server on the loopback address, for as long as this object lives.
class FtpServer
{
public:
    /// One fault for each file sent, in order: "none", "refuse", "cut" (in mid-transfer), "disowned" (refused
    /// after the last byte) or "unconfirmed" (silent after the last byte). With "mute" it never says a word.
    explicit FtpServer(const QStringList &faults = {});
    ~FtpServer() { stop(); }

    const FtpAccount &account() const { return m_account; }
    QString path(const QString &remoteName) const { return m_folder.filePath(remoteName); }

    /// Stops the server; gives the name of every file that a client tried to store, in order.
    QStringList stop();

    /// After stop(): the verb of every command that a client sent, in order.
    QStringList commands()
    {
        return QString(m_process.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    FtpAccount m_account{.host = "127.0.0.1", .user = "uploads", .password = "p@ss: wörd"};
};

} // namespace tovalin::test
