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
    /// transfer may stand still.
    explicit FtpClient(FtpAccount account, std::chrono::seconds patience = defaultPatience);
    ~FtpClient();

    /// Connects and logs in.
    void connect();

    /// Returns once the server has confirmed the file and, unless it does not know how to tell, holds every
    /// byte.
    void send(const QString &localPath, const QString &remoteName);

    void close();

private:
    class Connection;
    Connection &connection();

    FtpAccount m_account;
    std::chrono::seconds m_patience;
    std::unique_ptr<Connection> m_connection;
};

} // namespace tovalin
