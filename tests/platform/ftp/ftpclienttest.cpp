#include "platform/ftp/ftpclient.h"

#include "platform/core/files.h"
#include "support/folders.h"
#include "support/ftpserver.h"
#include "support/matchers.h"

using namespace std::chrono_literals;

namespace tovalin::test {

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

TEST(FtpClient, OnlyAConfirmedFileIsSentAndTheNextTryStartsAfresh)
{
    const QString photo = realPhotos().first();
    for (const QString fault : {"refuse", "cut", "disowned", "unconfirmed"}) {
        SCOPED_TRACE(fault);
        FtpServer server({fault});
        FtpClient client(server.account(), 5s);

        EXPECT_THAT([&] { client.send(photo, "order.pdf"); }, FailsNaming("order.pdf"));
        client.send(photo, "order.pdf");
        EXPECT_TRUE(readFile(server.path("order.pdf")) == readFile(photo));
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

    const FtpServer mute({"mute"});
    EXPECT_THAT([&] { FtpClient(mute.account(), 1s).connect(); }, FailsNaming("127.0.0.1"));
    EXPECT_THAT([&] { FtpClient({.host = "a/b"}).connect(); }, FailsNaming("a/b"));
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
