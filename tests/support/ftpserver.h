#pragma once

#include "platform/ftp/ftpclient.h"

#include <QProcess>
#include <QTemporaryDir>

namespace tovalin::test {

/// A real FTP server on the loopback address, for as long as this object lives.
class FtpServer
{
public:
    /// How fast a "slow" transfer goes, in bytes a second.
    static constexpr int slowRate = 256 * 1024;
    /// How much later than it could a "late" server answers.
    static constexpr std::chrono::milliseconds lateness{1500};
    /// How much of a file a "closed early" or "truncated" transfer keeps.
    static constexpr qint64 kept = 192 * 1024;

    /// One fault for each file sent, in order: "none", "refuse", "cut" (the session, in mid-transfer),
    /// "aborted" (the data connection closed after `kept` bytes, and the file refused), "disowned" (refused
    /// after the last byte), "unconfirmed" (silent after the last byte), "slow" (a reader that takes in
    /// `slowRate`), "slow line" (the same behind a small receive buffer, so that the data waits on the
    /// sender's side), "stalled" (nothing taken in after `kept` bytes), "closed early" (the data connection
    /// closed after `kept` bytes, and the file confirmed) or "truncated" (every byte taken in, `kept` of them
    /// stored, and the file confirmed). Some name a mode of the whole server instead: with "mute" it never
    /// says a word, with "deaf" it never even answers a connection, with "late" every reply comes `lateness`
    /// late, with "SIZE 500" or "SIZE 502" it does not know that command, with "SIZE 550" its account may
    /// not use it, with "write-only" its account may store files and nothing else (neither SIZE nor DELE nor
    /// renaming), with "DELE silent" it never answers DELE, and with "no passive" it opens no data
    /// connection.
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
