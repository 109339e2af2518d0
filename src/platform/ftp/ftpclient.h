#pragma once

#include <QString>

#include <chrono>
#include <memory>

namespace tovalin {

struct FtpAccount {
    QString host;
    int port = 21;
    QString user;
    QString password;
};

/// Sends files into the folder in which an FTP account starts: passive, binary, blocking.
/// A connection that broke is made again by the next call. Every failure is an Error.
class FtpClient
{
public:
    static constexpr std::chrono::seconds defaultPatience{30};

    /// `patience` is how long the server may take to answer a connection or a command, and how long a
    /// transfer may stand still. The clean-ups after failed sends take at most one patience in all.
    explicit FtpClient(FtpAccount account, std::chrono::seconds patience = defaultPatience);
    ~FtpClient();

    /// Connects and logs in.
    void connect();

    /// Returns once the server has confirmed the file and, unless it does not know how to tell, holds every
    /// byte. When it throws after the server accepted the STOR, it has deleted whatever the server may hold
    /// under `remoteName`, if the server let it do so in time; before that, it leaves the name alone.
    void send(const QString &localPath, const QString &remoteName);

    void close();

private:
    class Connection;
    Connection &connection();
    void discard(const QString &remoteName);

    FtpAccount m_account;
    std::chrono::seconds m_patience;
    std::chrono::milliseconds m_cleanUpTime; ///< what is left of the clean-ups' patience
    std::unique_ptr<Connection> m_connection;
};

} // namespace tovalin
