/*
 * Sends orders through the upload window to a scripted FTP server and checks which names were
 * tried, what arrived and which messages the user got. The fixture first writes the server's
 * account into the service settings and then runs the window, so a test has to create its server
 * before it calls upload(). One table of order kinds drives both the run that succeeds at its last
 * try and the run in which no try is confirmed. The remaining test stops its server before the
 * upload begins.
 */
#include "order/uploadwindow.h"

#include "platform/core/files.h"
#include "support/driving/windows.h"
#include "support/driving/windowtest.h"
#include "support/folders.h"
#include "support/ftpserver.h"

namespace tovalin::test {
namespace {

struct Case {
    OrderKind kind;
    QString window;
    QString remoteName;
    int tries;
    // Names stored ahead of the order itself. Each refused one costs a message but does not stop
    // the order; kinds without an entry get an empty list.
    QStringList probe;
};

const Case cases[] = {
    {OrderKind::Wall, "uploadwall2", "100100.Ski Trip_208.pdf", 3, {"UploadTest.100100.jpg"}},
    {OrderKind::CdCase, "uploadcdcase", "100100.Ski Trip_208.pdf", 5},
    {OrderKind::Annual, "uploadannual", "100100.Ski Trip.annual_208.pdf", 3},
    {OrderKind::Card, "uploadcard", "100100.Ski Trip.card_208.pdf", 3},
    {OrderKind::Book, "uploadbook", "100100.Ski Trip_208.pdf", 5},
    {OrderKind::PosterBook, "uploadbook", "100100.Ski Trip_208.pdf", 5},
    {OrderKind::Poster, "uploadposter", "100100.Ski Trip.poster_208.pdf", 3},
};

class Uploading : public WindowTest
{
protected:
    void upload(OrderKind kind, const FtpAccount &account)
    {
        installation->service().update([&](Service &service) {
            service = {account.host,
                       account.port,
                       account.user,
                       account.password,
                       "https://calendars.example",
                       "https://cards.example",
                       "https://books.example"};
        });
        UploadWindow(*installation, {kind, "Ski Trip", "100100", file}, nullptr).run();
    }

    const QString file = realPhotos().first();
};

} // namespace

TEST_F(Uploading, SucceedsOnTheLastTry)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        // A store uses up one fault, so the wall calendar's 1 + 3 - 1 = 3 refusals hit the probe
        // and two tries, and the third try goes through.
        FtpServer server(QStringList(c.probe.size() + c.tries - 1, "refuse"));

        inModal([&] { upload(c.kind, server.account()); }, c.window,
                [&](QWidget &window) {
                    EXPECT_TRUE(control(window, "finished").isVisible());
                    EXPECT_TRUE(control(window, "Close").hasFocus());
                    EXPECT_TRUE(fitsSmallScreen(window));
                    screenshot(window, c.window);
                });

        EXPECT_TRUE(readFile(server.path(c.remoteName)) == readFile(file));
        EXPECT_EQ(server.stop(), c.probe + QStringList(c.tries, c.remoteName));
        EXPECT_EQ(desktop.takeMessages().size(), c.probe.size());
    }
}

TEST_F(Uploading, GivesUpWhenNoTryIsConfirmed)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        FtpServer server(QStringList(c.probe.size() + c.tries, "disowned"));

        upload(c.kind, server.account());

        EXPECT_EQ(server.stop(), c.probe + QStringList(c.tries, c.remoteName));
        const QStringList messages = desktop.takeMessageTexts();
        // One message for each probe and one for giving up. This has to be an ASSERT because
        // last() needs a list that is not empty.
        ASSERT_EQ(messages.size(), c.probe.size() + 1);
        EXPECT_THAT(messages.last(), HasText("Upload transmission problems"));
        EXPECT_FALSE(shownWindow(c.window));
    }
}

TEST_F(Uploading, AWallCalendarWarnsOfTheFirewallEvenWithNoServer)
{
    FtpServer server;
    server.stop();

    upload(OrderKind::Wall, server.account());

    EXPECT_THAT(
        desktop.takeMessageTexts(),
        testing::ElementsAre(HasText("\"unblock\""), HasText("please visit calendars.example/upload")));
}

} // namespace tovalin::test
