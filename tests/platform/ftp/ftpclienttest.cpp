#include "platform/ftp/ftpclient.h"

#include "platform/core/files.h"
#include "support/folders.h"
#include "support/ftpserver.h"
#include "support/matchers.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

using namespace std::chrono_literals;

namespace tovalin::test {
namespace {

/// Long enough for every reply of a "late" server, and short enough for tests that take seconds.
constexpr std::chrono::seconds patience{3};
static_assert(2 * FtpServer::lateness <= patience);

/// For the tests of how long a failure takes: half of it is more than a busy machine adds to a failed try,
/// so a failure that ought to come after n patiences is held to n and a half, and a client that waits one
/// patience too many misses that by as much again.
constexpr std::chrono::seconds faultPatience{6};

std::chrono::milliseconds boundOf(int patiences)
{
    return patiences * faultPatience + faultPatience / 2;
}

/// A file of `size` bytes that no two tests share.
class Payload
{
public:
    explicit Payload(qint64 size)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
        writeFile(path(), bytes);
    }

    QString path() const { return m_folder.filePath("order.pdf"); }

private:
    QTemporaryDir m_folder;
};

/// Whether the server holds a file under `name` that differs from `order`: one that the service could take
/// up as a broken order.
bool holdsOtherThan(const FtpServer &server, const QString &name, const Payload &order)
{
    return QFile::exists(server.path(name)) && readFile(server.path(name)) != readFile(order.path());
}

std::chrono::milliseconds timeOf(const std::function<void()> &step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    return std::chrono::milliseconds(clock.elapsed());
}

} // namespace

TEST(FtpClient, TheFileArrivesEqualUnderItsName)
{
    const QString photo = realPhotos().first();
    FtpServer server;
    FtpClient client(server.account());
    client.connect();

    for (const QString name : {"plain.pdf", ".Ski Trip #2, 100%41 Zoë;type=a.pdf"}) {
        client.send(photo, name);
        EXPECT_TRUE(readFile(server.path(name)) == readFile(photo)) << name;
    }
}

TEST(FtpClient, ASlowServiceGetsTheWholeFileInOneTry)
{
    // So large that at the slow rate it takes several patiences
    const Payload order(4 * patience.count() * FtpServer::slowRate);

    for (const QString fault : {"slow", "slow line", "late"}) {
        SCOPED_TRACE(fault);
        FtpServer server({fault});
        FtpClient client(server.account(), patience);

        const auto took = timeOf([&] {
            EXPECT_NO_THROW({
                client.connect();
                client.send(order.path(), "order.pdf");
            });
        });

        EXPECT_TRUE(readFile(server.path("order.pdf")) == readFile(order.path()));
        EXPECT_EQ(server.stop(), QStringList{"order.pdf"});
        EXPECT_GT(took, 3 * patience);
    }
}

TEST(FtpClient, OnlyAConfirmedFileOfTheRightSizeIsSentAndNoCutCopyIsLeft)
{
    const Payload order(830'000);
    // How many patiences each fault may keep the user waiting
    const std::pair<QString, int> faults[] = {
        {"refuse", 0},       {"cut", 0},       {"aborted", 0},     {"disowned", 0},
        {"closed early", 0}, {"truncated", 0}, {"unconfirmed", 1}, {"stalled", 1},
    };
    for (const auto &[fault, patiences] : faults) {
        SCOPED_TRACE(fault);
        FtpServer server({fault});
        const Payload otherOrder(1000);
        QFile::copy(otherOrder.path(), server.path("100.Other_208.pdf"));
        FtpClient client(server.account(), faultPatience);

        const auto took = timeOf(
            [&] { EXPECT_THAT([&] { client.send(order.path(), "order.pdf"); }, FailsNaming("order.pdf")); });
        EXPECT_LT(took, boundOf(patiences));
        EXPECT_FALSE(holdsOtherThan(server, "order.pdf", order));
        EXPECT_FALSE(holdsOtherThan(server, "100.Other_208.pdf", otherOrder));

        client.send(order.path(), "order.pdf");
        EXPECT_TRUE(readFile(server.path("order.pdf")) == readFile(order.path()));
    }
}

TEST(FtpClient, ATryThatTheServerNeverLetStoreLeavesAnEarlierWholeCopyOfTheOrder)
{
    const Payload order(830'000);
    // Refused at its STOR, and before it, for want of a data connection
    for (const QString fault : {"refuse", "no passive"}) {
        SCOPED_TRACE(fault);
        FtpServer server({fault});
        QFile::copy(order.path(), server.path("order.pdf"));
        FtpClient client(server.account(), faultPatience);

        EXPECT_THAT([&] { client.send(order.path(), "order.pdf"); }, FailsNaming("order.pdf"));
        ASSERT_TRUE(QFile::exists(server.path("order.pdf"))) << "the earlier copy was deleted";
        EXPECT_TRUE(readFile(server.path("order.pdf")) == readFile(order.path()));
        server.stop();
        EXPECT_THAT(server.commands(), testing::Not(testing::Contains("DELE")));
    }
}

TEST(FtpClient, AnAccountThatMayOnlyStoreFilesGetsTheWholeFileAndFailsAsBefore)
{
    const Payload order(830'000);
    for (const QString fault : {"cut", "aborted", "stalled"}) {
        SCOPED_TRACE(fault);
        FtpServer server({"write-only", fault});
        FtpClient client(server.account(), faultPatience);

        const auto took = timeOf(
            [&] { EXPECT_THAT([&] { client.send(order.path(), "order.pdf"); }, FailsNaming("order.pdf")); });
        EXPECT_LT(took, boundOf(fault == "stalled" ? 1 : 0));

        client.send(order.path(), "order.pdf");
        EXPECT_TRUE(readFile(server.path("order.pdf")) == readFile(order.path()));
        EXPECT_EQ(server.stop(), QStringList(2, "order.pdf"));
        EXPECT_THAT(server.commands(), testing::AllOf(testing::Contains("DELE"), testing::Contains("SIZE")));
    }
}

TEST(FtpClient, CleaningUpHoldsTheFailuresUpByAtMostOnePatienceInAll)
{
    const Payload order(830'000);
    FtpServer server({"DELE silent", "cut", "aborted", "cut"});
    FtpClient client(server.account(), faultPatience);

    // Each clean-up with a patience of its own would take three.
    const auto took = timeOf([&] {
        for (int attempt = 0; attempt < 3; ++attempt)
            EXPECT_THAT([&] { client.send(order.path(), "order.pdf"); }, FailsNaming("order.pdf"));
    });
    EXPECT_GT(took, faultPatience - 500ms) << "the server answered DELE";
    EXPECT_LT(took, 2 * faultPatience);

    client.send(order.path(), "order.pdf");
    EXPECT_TRUE(readFile(server.path("order.pdf")) == readFile(order.path()));
}

TEST(FtpClient, AServerThatCannotOrMayNotTellTheSizeIsBelieved)
{
    for (const QString mode : {"SIZE 500", "SIZE 502", "SIZE 550"}) {
        FtpServer server({mode});
        FtpClient(server.account()).send(realPhotos().first(), "order.pdf");

        EXPECT_TRUE(readFile(server.path("order.pdf")) == readFile(realPhotos().first())) << mode;
        server.stop();
        const QStringList commands = server.commands();
        EXPECT_THAT(commands, testing::Contains("SIZE")) << mode;
    }
}

TEST(FtpClient, NoLoginIsAFailure)
{
    FtpServer server;
    FtpAccount impostor = server.account();
    impostor.password = "wrong";
    EXPECT_THAT([&] { FtpClient(impostor).connect(); }, FailsNaming("127.0.0.1"));

    server.stop();
    EXPECT_THAT([&] { FtpClient(server.account()).connect(); }, FailsNaming("127.0.0.1"));
    EXPECT_THAT([&] { FtpClient({.host = "a/b"}).connect(); }, FailsNaming("a/b"));
}

TEST(FtpClient, AServerThatNeverAnswersFailsWithinThePatience)
{
    for (const QString mode : {"mute", "deaf"}) {
        SCOPED_TRACE(mode);
        const FtpServer silent({mode});
        FtpClient client(silent.account(), 1s);

        // libcurl's own limit of the login would give up only after nine patiences.
        const auto took = timeOf([&] { EXPECT_THAT([&] { client.connect(); }, FailsNaming("127.0.0.1")); });
        EXPECT_LT(took, 3s);
    }
}

TEST(FtpClient, BadNamesAndMissingFilesNeverReachTheServer)
{
    FtpServer server;
    FtpClient client(server.account());

    for (const QString name : {"../up.pdf", "a.pdf\r\nSTOR b.pdf"})
        EXPECT_THAT([&] { client.send(realPhotos().first(), name); }, FailsNaming(name));
    EXPECT_THAT([&] { client.send("missing.pdf", "a.pdf"); }, FailsNaming("missing.pdf"));

    EXPECT_THAT(server.stop(), testing::IsEmpty());
}

} // namespace tovalin::test
