/*
 * Drives an order from the approval window through the order window to the upload, against a
 * practice service or a scripted FTP server. The fixture supplies a card project and a main
 * window; most tests then open the order window, type a number and send. They compare the files
 * that arrived, the messages shown and the addresses opened. The server and the project's contents
 * have to be set before sending, and taking the messages clears the way for the next check.
 */
#include "common/data/projectfiles.h"
#include "order/approvaldialog.h"
#include "platform/core/files.h"
#include "platform/report/layout.h"
#include "support/driving/ordering.h"
#include "support/driving/windows.h"
#include "support/driving/windowtest.h"
#include "support/folders.h"
#include "support/ftpserver.h"
#include "support/installation/practiceservice.h"
#include "support/pdf.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTextBrowser>

namespace tovalin::test {
namespace {

class Ordering : public WindowTest
{
protected:
    // The members below are built before this body runs, so the service and the window are ready
    // when the project is added.
    Ordering()
    {
        installation.addProject(ProductId::Card, "Grandma");
        mainWindow.show();
    }

    // Goes through the approval each time, as a user must. The project name stays "Grandma" for
    // every kind, so tests of other kinds check the window and send no order.
    QWidget &openOrderWindow(OrderKind kind = OrderKind::Card)
    {
        askForApproval(&mainWindow, *installation, {kind, "Grandma"});
        click(*shownWindow("approval"), "I Agree");
        return *shownWindow("upload2");
    }

    // Hidden files are listed too, so that a leftover under a dotted name would also count as an
    // upload.
    QStringList uploads() const { return QDir(service.path({})).entryList(QDir::Files | QDir::Hidden); }

    /// A photo of a megabyte on the card, so that its order file takes time to send.
    void giveCardAPhoto()
    {
        const QString photo = ProjectFiles(Product::of(ProductId::Card), "Grandma").slotPicture(0, 1);
        // The file has to lie where the page will point, so the same slot path serves for the copy
        // and for the page entry.
        QFile::copy(realPhotos().filter("RainDrops").first(), installation->resolve(photo));
        auto transaction = installation->begin();
        installation->pages(Product::of(ProductId::Card)).update("Grandma", 0, [&](Page &page) {
            // Slots count from 1 in the file name and from 0 here: slot 1 is picture 0.
            page.pictures[0] = photo;
        });
        transaction.commit();
    }

    /// Orders go to this server instead of the practice service.
    void sendTo(const FtpAccount &account)
    {
        // Changes the installation's stored service entry, so it has to run before the order is
        // sent.
        installation->service().update([&](Service &service) {
            service.host = account.host;
            service.port = account.port;
            service.account = account.user;
            service.password = account.password;
        });
    }

    // Declared before the main window and so destroyed after it: the service is still there while
    // the window and its children go.
    PracticeService service{*installation};
    QWidget mainWindow;
};

} // namespace

TEST_F(Ordering, TheOrderFileArrivesEqual)
{
    askForApproval(&mainWindow, *installation, {OrderKind::Card, "Grandma"});
    // The blanks around the number are deliberate. The file that arrives starts with "100100.", so
    // they must have been trimmed.
    approveAndSend(" 100100 ", "uploadcard",
                   [](QWidget &window) { screenshot(window, window.objectName()); });

    // Compares inside EXPECT_TRUE, so that a mismatch does not print two whole PDFs.
    EXPECT_TRUE(readFile(service.path("100100.Grandma.card_208.pdf"))
                == readFile(installation->resolve("..\\pdf\\Grandma.card.Pdf")));
    EXPECT_THAT(desktop.takeMessageTexts(), testing::ElementsAre(HasText("Uploading card project")));
}

TEST_F(Ordering, ASlowServiceGetsTheWholeOrder)
{
    giveCardAPhoto();
    FtpServer slow({"slow"});
    sendTo(slow.account());

    askForApproval(&mainWindow, *installation, {OrderKind::Card, "Grandma"});
    approveAndSend("100100", "uploadcard", [](QWidget &window) {
        // The callback can be given other windows than the upload, so the name is checked before
        // looking for the control.
        if (window.objectName() == "uploadcard") {
            EXPECT_TRUE(control(window, "finished").isVisible());
            screenshot(window, "uploadcard-slow");
        }
    });

    EXPECT_TRUE(readFile(slow.path("100100.Grandma.card_208.pdf"))
                == readFile(installation->resolve("..\\pdf\\Grandma.card.Pdf")));
    // Exactly one name in the list means that a slow transfer was not taken for a failed one and
    // sent again.
    EXPECT_EQ(slow.stop(), QStringList{"100100.Grandma.card_208.pdf"});
}

TEST_F(Ordering, AServerThatCutsEveryTryShortEndsInTheFailureMessageAndKeepsNoCutFile)
{
    giveCardAPhoto();
    // One entry for each expected try. The list checked below has the same three.
    FtpServer cutting(QStringList(3, "closed early"));
    sendTo(cutting.account());

    askForApproval(&mainWindow, *installation, {OrderKind::Card, "Grandma"});
    click(*shownWindow("approval"), "I Agree");
    QWidget &window = *shownWindow("upload2");
    type(window, "vkemail", "2031");
    click(window, "Send");
    // The tries take a while, so this waits up to a minute for the order window to go. If it
    // stays, the checks below would mean nothing, hence the ASSERT.
    ASSERT_TRUE(QTest::qWaitFor([] { return !shownWindow("upload2"); }, 60'000));

    EXPECT_THAT(desktop.takeMessageTexts(), testing::ElementsAre(HasText("Uploading card project"),
                                                                 HasText("Upload transmission problems")));
    EXPECT_FALSE(shownWindow("uploadcard"));
    EXPECT_EQ(cutting.stop(), QStringList(3, "2031.Grandma.card_208.pdf"));
    // The tries reached the server under this name, yet no cut file may remain there.
    EXPECT_FALSE(QFile::exists(cutting.path("2031.Grandma.card_208.pdf")));
    // Holds the setup to its purpose: the photo must make the order file more than twice
    // FtpServer::kept.
    EXPECT_GT(QFileInfo(installation->resolve("..\\pdf\\Grandma.card.Pdf")).size(), 2 * FtpServer::kept);
}

TEST_F(Ordering, DisagreeingOpensNothing)
{
    askForApproval(&mainWindow, *installation, {OrderKind::Card, "Grandma"});
    // The link to the terms must leave the approval open, as the next line looks the same window
    // up again.
    click(*shownWindow("approval"), "terms.");
    click(*shownWindow("approval"), "I Disagree");

    // value(0) gives an empty address if none was opened, so the test fails here instead of
    // crashing.
    EXPECT_EQ(desktop.addresses.value(0).path(), "/terms.htm");
    EXPECT_FALSE(shownWindow("approval") || shownWindow("upload2"));
}

TEST_F(Ordering, EachKindShowsItsOwnPricesAndOrderPage)
{
    // The bracket in "Poster (" tells the poster's prices from those of the poster book.
    const std::tuple<OrderKind, QString, QString> kinds[] = {
        {OrderKind::Wall, "Wall calendar", "/orderwallcalendar.htm"},
        {OrderKind::CdCase, "CD case calendar", "/ordercdcalendar.htm"},
        {OrderKind::Annual, "Annual calendar", "/orderannualcalendar.htm"},
        {OrderKind::Card, "Photo card", "/orderphotocard.htm"},
        {OrderKind::Book, "Photo book", "/orderphotobook.htm"},
        {OrderKind::PosterBook, "Poster book", "/orderposterbook.htm"},
        {OrderKind::Poster, "Poster (", "/orderposter.htm"},
    };
    for (const auto &[kind, prices, orderPage] : kinds) {
        QWidget &window = openOrderWindow(kind);
        const auto &page = control<QTextBrowser>(window, "prices");
        // The prices load in the background, so their text can be checked only once the document
        // has something in it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !page.document()->isEmpty(); }, 60'000));
        EXPECT_THAT(page.toPlainText(), HasText(prices));
        EXPECT_TRUE(fitsSmallScreen(window));

        click(window, "Order Online");
        // Addresses pile up over the loop, so the last one belongs to this kind.
        EXPECT_EQ(desktop.addresses.last().path(), orderPage);
        click(window, "Close");
    }
}

TEST_F(Ordering, AfterARefusedNumberOrAFailedBuildNothingIsSentAndSendWorksAgain)
{
    const QString layout = installation->resolve(layoutFileName("card1"));
    // With an older PDF in place, a failed build could send that one by mistake. The empty upload
    // list below rules it out.
    writeFile(installation->resolve("..\\pdf\\Grandma.card.Pdf"), "an earlier order");
    // Without its layout file the card cannot be built. The layout's name, card1, is what the
    // message must then mention.
    ASSERT_TRUE(QFile::rename(layout, layout + ".away"));
    QWidget &window = openOrderWindow();

    const QString refusal = R"("../1" cannot be used: it must not contain )" + unfitCharacters();
    // The first number is refused before any build; the second is fit for use but meets the
    // missing layout.
    for (const auto &[number, culprit] : {std::pair<QString, QString>("../1", refusal), {"1", "card1"}}) {
        type(window, "vkemail", number);
        click(window, "Send");
        EXPECT_THAT(desktop.takeMessageTexts().last(), HasText(culprit));
        EXPECT_THAT(uploads(), testing::IsEmpty());
        EXPECT_FALSE(control(window, "busyNote").isVisible());
        EXPECT_TRUE(control(window, "vkemail").hasFocus());
    }

    ASSERT_TRUE(QFile::rename(layout + ".away", layout));
    // The box still holds the "1" of the last round and has the focus, so Tab alone sends the
    // order, now under that number.
    inModal([&] { press(control(window, "vkemail"), Qt::Key_Tab); }, "uploadcard");
    EXPECT_EQ(uploads(), QStringList{"1.Grandma.card_208.pdf"});
}

TEST_F(Ordering, WithoutAnOrderNumberNothingIsBuiltOrSent)
{
    const OrderKind kinds[] = {OrderKind::Wall, OrderKind::CdCase,     OrderKind::Annual, OrderKind::Card,
                               OrderKind::Book, OrderKind::PosterBook, OrderKind::Poster};
    const std::pair<QString, std::function<void(QWidget &)>> sends[] = {
        {"", [](QWidget &window) { click(window, "Send"); }},
        {" \u00a0 ", [](QWidget &window) { press(control(window, "vkemail"), Qt::Key_Tab); }},
    };
    for (const OrderKind kind : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        QWidget &window = openOrderWindow(kind);
        for (const auto &[number, send] : sends) {
            type(window, "vkemail", number);
            inModals([&] { send(window); }, {}); // so that an upload window fails the test
            ASSERT_TRUE(window.isVisible());
            EXPECT_THAT(desktop.takeMessageTexts(),
                        testing::ElementsAre(HasText("order number from your receipt")));
            // Checked besides the uploads, because an order could be built and then held back.
            EXPECT_THAT(QDir(installation->folders().pdf()).entryList(QDir::Files), testing::IsEmpty());
            EXPECT_THAT(uploads(), testing::IsEmpty());
            EXPECT_FALSE(control(window, "busyNote").isVisible());
            EXPECT_TRUE(control(window, "vkemail").hasFocus());
        }
        click(window, "Close");
    }
}

TEST_F(Ordering, TheFocusComingBackNeverSendsAndTheNumberIsKept)
{
    QWidget &window = openOrderWindow();
    type(window, "vkemail", "a/b"); // so that an unwanted Send ends in a message
    // Takes the focus off the number without Tab, which would send. The windows then change
    // places, so that the focus comes and goes.
    control(window, "Send").setFocus(Qt::OtherFocusReason);
    showWindow(mainWindow);
    showWindow(window);
    showWindow(mainWindow);
    window.hide();
    settle();
    showWindow(window);
    EXPECT_THAT(desktop.takeMessageTexts(), testing::IsEmpty());

    type(window, "vkemail", "4711");
    window.close();
    EXPECT_EQ(installation->settings().get().orderNumber, "4711");
    // The number is kept in the settings only: a newly opened order window starts with an empty
    // box.
    EXPECT_EQ(textOf(openOrderWindow(), "vkemail"), "");
}

TEST_F(Ordering, TheOrderWindowOutlivesItsDesigner)
{
    QWidget *asked = nullptr;
    auto designer = std::make_unique<QDialog>(&mainWindow);
    designer->show();
    // The third member is called with the window that the layouts are to open over.
    askForApproval(designer.get(), *installation,
                   {OrderKind::Wall, "Grandma", [&](QWidget *over) { asked = over; }});
    click(*shownWindow("approval"), "I Agree");

    designer->close();
    // The designer is gone from here on, so the order window must neither belong to it nor refer
    // to it.
    designer.reset();

    QWidget *window = shownWindow("upload2");
    ASSERT_TRUE(window);
    click(*window, "View Layouts");
    // The window passed on is the order window itself, since the designer can no longer serve.
    EXPECT_EQ(asked, window);
    screenshot(*window, "upload2-wall");
}

TEST_F(Ordering, CalendarsOpenedInTheMeantimeDoNotChangeWhoseDayTextsPrint)
{
    const auto design = [&](const QString &project) {
        installation.addProject(ProductId::CdCase, project);
        // Writes the project's name into the first day of month 1, so that the printed page tells
        // whose texts were used.
        installation->dayTexts().update(project, 1, [&](DayTexts &row) { row.days[0] = project + " day"; });
        installation->checkLists().tickOnly(project);
    };
    design("Ordered");
    askForApproval(&mainWindow, *installation, {OrderKind::CdCase, "Ordered"});
    // Leaves "Later" as the only ticked project between approval and sending. The order must still
    // print the texts of "Ordered".
    design("Later");
    approveAndSend("1", "uploadcdcase", [](QWidget &) {});

    const int backOfJanuary = 4;
    const Pdf pdf(service.path("1.Ordered_208.pdf"), PracticeService::pdfPassword);
    EXPECT_THAT(pdf.text(backOfJanuary),
                testing::AllOf(HasText("Ordered day"), testing::Not(HasText("Later"))));
}

TEST_F(Ordering, UnreachablePricesSaySo)
{
    // Changed before the window opens, so that the prices are asked for at an address that has
    // none.
    installation->service().update([](Service &service) { service.calendarSite += "/nowhere"; });
    const auto &page = control<QTextBrowser>(openOrderWindow(), "prices");
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.toPlainText().contains("could not be loaded"); }, 60'000));
}

} // namespace tovalin::test
