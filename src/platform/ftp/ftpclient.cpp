#include "platform/ftp/ftpclient.h"

#include "platform/core/error.h"

#include <QFile>
#include <QScopeGuard>
#include <QUrl>

#include <curl/curl.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <limits>

// How long a try may last. Each limit below is one patience, counted from the service's latest sign of life,
// so that a slow line or a slow service may take as long as it needs, while one that stops fails within a
// patience of stopping:
// - the TCP handshake of each connection, made here rather than by libcurl, whose connect time-out also
//   covers the login, and thus every reply until then;
// - each reply (CURLOPT_SERVER_RESPONSE_TIMEOUT);
// - the file standing still while it is handed to the system (CURLOPT_LOW_SPEED_*);
// - the file standing still after its last byte was handed over. The system then still holds what the
//   service has not acknowledged: megabytes, on a slow line or before a slow reader. libcurl would start
//   waiting for the confirmation at once, and give up while the data was still flowing. So the end of the
//   file waits until the data connection's send queue is empty, for as long as it keeps shrinking, and only
//   then does the wait for the confirmation begin. Both a slow line and a slow server show as a queue that
//   drains slowly, and unlike a small send buffer, this costs nothing on a fast line far away.
// A confirmed file then counts as sent only if the service stores as many bytes as were sent.
//
// A try that fails may leave part of the file on the server, under the very name by which the print service
// takes its orders up. So the client deletes that name (DELE) as the try ends, rather than storing under a
// temporary name and renaming the file once SIZE has confirmed it: many print services' accounts may only
// store files, and refuse SIZE, DELE and renaming alike. On such an account a temporary name would never
// become the order's, whereas a refused DELE only leaves things as they were, and the next try's STOR
// replaces whatever is left. The client deletes only the name that it was storing, and only once the service
// has accepted that STOR (125 or 150): until then it has stored nothing, and the name may still hold an
// earlier whole copy of the same order. All the clean-ups of one client together take at most one patience,
// so that they hold the outcome of an upload up by no more than that.

namespace tovalin {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// How often the end of a file looks at the send queue.
constexpr auto queueTick = 50ms;

/// libcurl's time-out of its whole connect phase must never come before the limits of its steps: the
/// handshakes of the control and data connections, and the replies to the greeting, USER, PASS, PWD, TYPE,
/// EPSV and PASV.
constexpr int stepsBeforeData = 9;

/// The socket connected to `address`, or CURL_SOCKET_BAD with the reason.
curl_socket_t connectWithin(const curl_sockaddr &address, std::chrono::milliseconds limit, QString &reason)
{
    const int socket =
        ::socket(address.family, address.socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.protocol);
    if (socket < 0) {
        reason = qt_error_string(errno);
        return CURL_SOCKET_BAD;
    }
    int error = ::connect(socket, &address.addr, address.addrlen) == 0 ? 0 : errno;
    const auto deadline = Clock::now() + limit;
    while (error == EINPROGRESS || error == EINTR) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd connected{socket, POLLOUT, 0};
        const int ready = left > 0ms ? ::poll(&connected, 1, int(left.count())) : 0;
        socklen_t length = sizeof error;
        if (ready > 0)
            ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length);
        else
            error = ready == 0 ? ETIMEDOUT : errno;
    }
    if (error == 0)
        return socket;
    ::close(socket);
    reason =
        error == ETIMEDOUT
            ? QString("no answer within %1 s").arg(std::chrono::ceil<std::chrono::seconds>(limit).count())
            : qt_error_string(error);
    return CURL_SOCKET_BAD;
}

/// Waits until the peer of `socket` has acknowledged every byte written to it, for as long as it keeps
/// acknowledging. False if it took nothing in for `patience`.
bool waitUntilTakenIn(int socket, std::chrono::milliseconds patience)
{
    int queued = std::numeric_limits<int>::max();
    auto lastTaken = Clock::now();
    for (;;) {
        int left = 0;
        if (::ioctl(socket, SIOCOUTQ, &left) != 0 || left == 0)
            return true;
        if (left < queued) {
            queued = left;
            lastTaken = Clock::now();
        } else if (Clock::now() - lastTaken >= patience) {
            return false;
        }
        pollfd broken{socket, 0, 0};
        if (::poll(&broken, 1, int(queueTick.count())) > 0)
            return true; // reset: the service's replies tell what arrived
    }
}

} // namespace

/// A libcurl handle, which keeps its control connection from one request to the next.
class FtpClient::Connection
{
public:
    Connection(const FtpAccount &account, std::chrono::seconds patience)
        : m_patience(patience)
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
        set(CURLOPT_OPENSOCKETFUNCTION, &Connection::openSocket);
        set(CURLOPT_OPENSOCKETDATA, this);
        set(CURLOPT_SOCKOPTFUNCTION, &Connection::alreadyConnected);
        set(CURLOPT_CONNECTTIMEOUT, stepsBeforeData * seconds);
        set(CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
        set(CURLOPT_LOW_SPEED_TIME, seconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_READFUNCTION, &Connection::readFile);
        set(CURLOPT_READDATA, this);
        set(CURLOPT_HEADERFUNCTION, &Connection::takeReply);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_ERRORBUFFER, m_reason.data());
        set(CURLOPT_PREREQFUNCTION, &Connection::loggedIn);
        set(CURLOPT_PREREQDATA, this);
    }

    void logIn()
    {
        prepare(Request::Commands);
        perform("connect to", {}, m_root);
    }

    /// Returns the number of bytes sent once the server has confirmed the file.
    qint64 store(QFile &file, const QString &remoteName)
    {
        m_file = &file;
        m_sent = 0;
        m_loggedIn = false;
        m_storeAccepted = false;
        prepare(Request::Upload);
        perform("send", remoteName, m_root + QUrl::toPercentEncoding(remoteName));
        return m_sent;
    }

    /// Whether the server accepted the latest store()'s STOR, after which it may hold part of the file.
    bool storeAccepted() const { return m_storeAccepted; }

    /// Deletes `remoteName` if the server lets it, giving up after `within`. Succeeds whatever the outcome.
    void remove(const QString &remoteName, std::chrono::milliseconds within)
    {
        // The asterisk lets the request go on whatever the reply: a refusal is no failure here.
        const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> commands(
            curl_slist_append(nullptr, ("*DELE " + remoteName.toUtf8()).constData()), &curl_slist_free_all);
        m_connectLimit = std::min<std::chrono::milliseconds>(m_patience, within);
        const auto restore = qScopeGuard([this] {
            m_connectLimit = m_patience;
            curl_easy_setopt(m_handle.get(), CURLOPT_TIMEOUT_MS, 0L);
        });
        set(CURLOPT_TIMEOUT_MS, long(within.count()));
        prepare(Request::Commands, commands.get());
        try {
            perform("delete", remoteName, m_root);
        } catch (const Error &) {
            // No worse than before: the next try's STOR replaces what is left.
        }
    }

    /// After store(): throws if the server tells that it holds other than `size` bytes under `remoteName`.
    void checkSize(const QString &remoteName, qint64 size)
    {
        // libcurl sends the command as it stands; the name is safe in it, since libcurl has taken it for the
        // STOR. The asterisk lets the request go on whatever the reply, which is judged here.
        const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> commands(
            curl_slist_append(nullptr, ("*SIZE " + remoteName.toUtf8()).constData()), &curl_slist_free_all);
        prepare(Request::Commands, commands.get());
        perform("send", remoteName, m_root);

        long code = 0;
        curl_easy_getinfo(m_handle.get(), CURLINFO_RESPONSE_CODE, &code);
        // A server that cannot or may not tell, because it does not know the command (500, 502: RFC 3659 is
        // younger than many servers) or because the account may only store files (550, as on many drop boxes
        // of print services), is believed, as its confirmation says. Only a size that it tells can fail.
        if (code >= 400)
            return;
        bool isNumber = false;
        const qint64 stored = m_reply.mid(4).trimmed().toLongLong(&isNumber);
        if (code != 213 || !isNumber)
            fail("send", remoteName, "the server does not tell its size: " + QString(m_reply).trimmed());
        if (stored != size)
            fail("send", remoteName, QString("the server holds %1 of its %2 bytes").arg(stored).arg(size));
    }

private:
    template <typename Value>
    void set(CURLoption option, Value value)
    {
        if (const CURLcode result = curl_easy_setopt(m_handle.get(), option, value); result != CURLE_OK)
            throw Error(QString("Cannot prepare the FTP connection: ") + curl_easy_strerror(result));
    }

    enum class Request { Commands, Upload };

    /// Every request sets what it does, since the handle keeps it for the next.
    void prepare(Request request, curl_slist *commands = nullptr)
    {
        set(CURLOPT_UPLOAD, long(request == Request::Upload));
        set(CURLOPT_NOBODY, long(request == Request::Commands));
        set(CURLOPT_QUOTE, commands);
    }

    void perform(const QString &verb, const QString &remoteName, const QByteArray &url)
    {
        set(CURLOPT_URL, url.constData());
        m_reason.front() = '\0';
        m_failure.clear();
        m_reply.clear();
        if (const CURLcode result = curl_easy_perform(m_handle.get()); result != CURLE_OK) {
            const QString reason = !m_failure.isEmpty() ? m_failure
                                   : m_reason.front()   ? m_reason.data()
                                                        : curl_easy_strerror(result);
            fail(verb, remoteName, reason);
        }
    }

    [[noreturn]] void fail(const QString &verb, const QString &remoteName, const QString &reason) const
    {
        throw Error(QString("Cannot %1 %2: %3").arg(verb, m_root + remoteName, reason));
    }

    static curl_socket_t openSocket(void *self, curlsocktype, curl_sockaddr *address)
    {
        auto &connection = *static_cast<Connection *>(self);
        QString reason;
        connection.m_newestSocket = connectWithin(*address, connection.m_connectLimit, reason);
        connection.m_failure = reason; // the last address tried is the one that counts
        return connection.m_newestSocket;
    }

    /// libcurl calls it once it has logged in, just before the commands of a request.
    static int loggedIn(void *self, char *, char *, int, int)
    {
        static_cast<Connection *>(self)->m_loggedIn = true;
        return CURL_PREREQFUNC_OK;
    }

    static int alreadyConnected(void *, curl_socket_t, curlsocktype)
    {
        return CURL_SOCKOPT_ALREADY_CONNECTED;
    }

    static size_t readFile(char *buffer, size_t size, size_t count, void *self)
    {
        auto &connection = *static_cast<Connection *>(self);
        const qint64 length = connection.m_file->read(buffer, qint64(size) * qint64(count));
        if (length < 0) {
            connection.m_failure = connection.m_file->errorString();
            return CURL_READFUNC_ABORT;
        }
        // libcurl asks for more only once it has written all it had, and it opens the data connection after
        // the control connection, so the newest socket carries the file.
        if (length == 0 && !waitUntilTakenIn(connection.m_newestSocket, connection.m_patience)) {
            connection.m_failure =
                QString("the server took in nothing for %1 s").arg(connection.m_patience.count());
            return CURL_READFUNC_ABORT;
        }
        connection.m_sent += length;
        return size_t(length);
    }

    /// libcurl hands over each line of the server's replies.
    static size_t takeReply(char *line, size_t size, size_t count, void *self)
    {
        auto &connection = *static_cast<Connection *>(self);
        connection.m_reply = QByteArray(line, qsizetype(size * count));
        // Only a data command is answered with a data connection that is open (125) or about to open (150),
        // and the only data command of an upload is its STOR.
        const QByteArray code = connection.m_reply.left(3);
        if (connection.m_loggedIn && (code == "125" || code == "150"))
            connection.m_storeAccepted = true;
        return size * count;
    }

    const std::chrono::seconds m_patience;
    std::chrono::milliseconds m_connectLimit = m_patience;
    QByteArray m_root;
    QFile *m_file = nullptr;
    qint64 m_sent = 0;
    bool m_loggedIn = false;
    bool m_storeAccepted = false;
    curl_socket_t m_newestSocket = CURL_SOCKET_BAD;
    QByteArray m_reply;                           ///< the latest
    QString m_failure;                            ///< what went wrong outside libcurl
    std::array<char, CURL_ERROR_SIZE> m_reason{}; // outlives the handle, which writes to it to the last
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{curl_easy_init(), &curl_easy_cleanup};
};

FtpClient::FtpClient(FtpAccount account, std::chrono::seconds patience)
    : m_account(std::move(account))
    , m_patience(patience)
    , m_cleanUpTime(patience)
{
}

FtpClient::~FtpClient() = default;

void FtpClient::connect()
{
    connection().logIn();
}

void FtpClient::send(const QString &localPath, const QString &remoteName)
{
    // A control character could end the command and begin another.
    const auto isControl = [](QChar character) { return character.category() == QChar::Other_Control; };
    if (remoteName.isEmpty() || remoteName.contains('/') || std::ranges::any_of(remoteName, isControl))
        throw Error(QString("\"%1\" is not a plain file name.").arg(remoteName));

    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        throw Error::file("read", localPath, file.errorString());
    Connection &server = connection();
    try {
        const qint64 sent = server.store(file, remoteName);
        server.checkSize(remoteName, sent);
    } catch (const Error &) {
        if (server.storeAccepted())
            discard(remoteName);
        throw;
    }
}

void FtpClient::discard(const QString &remoteName)
{
    if (m_cleanUpTime <= std::chrono::milliseconds::zero())
        return;
    const auto began = Clock::now();
    connection().remove(remoteName, m_cleanUpTime);
    m_cleanUpTime -= std::chrono::ceil<std::chrono::milliseconds>(Clock::now() - began);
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
