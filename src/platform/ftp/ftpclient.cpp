#include "platform/ftp/ftpclient.h"

#include "platform/core/error.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <array>

namespace tovalin {
namespace {

size_t readFromFile(char *buffer, size_t size, size_t count, void *file)
{
    const qint64 length = static_cast<QFile *>(file)->read(buffer, qint64(size) * qint64(count));
    return length < 0 ? CURL_READFUNC_ABORT : size_t(length);
}

} // namespace

/// A libcurl handle, which keeps its control connection from one request to the next.
class FtpClient::Connection
{
public:
    Connection(const FtpAccount &account, std::chrono::seconds patience)
    {
        QUrl root;
        root.setScheme("ftp");
        root.setHost(account.host);
        root.setPort(account.port);
        if (!root.isValid() || root.host().isEmpty())
            throw Error(QString("\"%1\" is not the name of an FTP server.").arg(account.host));
        m_root = root.toEncoded() + '/';

        const long seconds = patience.count();
        set(CURLOPT_USERNAME, account.user.toUtf8().constData());
        set(CURLOPT_PASSWORD, account.password.toUtf8().constData());
        set(CURLOPT_PROXY, ""); // whatever the environment names
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT, seconds);
        set(CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
        set(CURLOPT_LOW_SPEED_TIME, seconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_READFUNCTION, &readFromFile);
        set(CURLOPT_ERRORBUFFER, m_reason.data());
    }

    void logIn()
    {
        set(CURLOPT_UPLOAD, 0L);
        set(CURLOPT_NOBODY, 1L);
        perform("connect to", {});
    }

    void store(QFile &file, const QString &remoteName)
    {
        set(CURLOPT_NOBODY, 0L);
        set(CURLOPT_UPLOAD, 1L);
        set(CURLOPT_READDATA, &file);
        set(CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
        perform("send", remoteName);
    }

private:
    template <typename Value>
    void set(CURLoption option, Value value)
    {
        if (const CURLcode result = curl_easy_setopt(m_handle.get(), option, value); result != CURLE_OK)
            throw Error(QString("Cannot prepare the FTP connection: ") + curl_easy_strerror(result));
    }

    void perform(const QString &verb, const QString &remoteName)
    {
        set(CURLOPT_URL, (m_root + QUrl::toPercentEncoding(remoteName)).constData());
        m_reason.front() = '\0';
        if (const CURLcode result = curl_easy_perform(m_handle.get()); result != CURLE_OK) {
            const QString reason = m_reason.front() ? m_reason.data() : curl_easy_strerror(result);
            throw Error(QString("Cannot %1 %2: %3").arg(verb, m_root + remoteName, reason));
        }
    }

    QByteArray m_root;
    std::array<char, CURL_ERROR_SIZE> m_reason{}; // outlives the handle, which writes to it to the last
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{curl_easy_init(), &curl_easy_cleanup};
};

FtpClient::FtpClient(FtpAccount account, std::chrono::seconds patience)
    : m_account(std::move(account))
    , m_patience(patience)
{
}

FtpClient::~FtpClient() = default;

void FtpClient::connect()
{
    connection().logIn();
}

void FtpClient::send(const QString &localPath, const QString &remoteName)
{
    // libcurl itself refuses control characters, which could end the command and begin another.
    if (remoteName.isEmpty() || remoteName.contains('/'))
        throw Error(QString("\"%1\" is not a plain file name.").arg(remoteName));

    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        throw Error::file("read", localPath, file.errorString());
    connection().store(file, remoteName);
}

void FtpClient::close()
{
    m_connection.reset();
}

FtpClient::Connection &FtpClient::connection()
{
    if (!m_connection)
        m_connection = std::make_unique<Connection>(m_account, m_patience);
    return *m_connection;
}

} // namespace tovalin
