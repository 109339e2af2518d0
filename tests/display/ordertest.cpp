/*
 * Checks on a real X server that ordering holds up against fast clicks, closed designers and
 * windows stacked over each other. A table lists each order button with its designer and upload
 * window, and two tests walk through all of it: press the button, agree in the approval, fill in
 * the order window, send, and count the PDF files that arrive. The other two tests watch the
 * stacking, one of an approval while its designer closes and reopens, one of a message under an
 * approval. Presses and window changes reach the program through the server, so nearly every step
 * waits for its effect before the next one.
 */
#include "annualcal/annualdesigner.h"
#include "cardposter/carddesigner.h"
#include "cardposter/posterdesigner.h"
#include "cdcasecal/cdcasedesigner.h"
#include "order/approvaldialog.h"
#include "photobook/bookdesigner.h"
#include "shell/applicationwindow.h"
#include "shell/producttable.h"
#include "support/driving/designers.h"
#include "support/driving/windowtest.h"
#include "support/installation/practiceservice.h"
#include "wallcal/walldesigner.h"
#include "xserver.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <xcb/xcb.h>

#include <span>

namespace tovalin::test {
namespace {

constexpr int patience = 10'000; // milliseconds

// One way to order: how to open the designer, the button to press there, and the object name of
// the window that shows the upload after Send.
struct OrderButton {
    ProductId product;
    std::unique_ptr<QDialog> (*open)(Installation &, const QString &);
    QString name;
    QString uploadWindow;
};

// The book has two rows, as two of its buttons lead to an order. Tests that loop over the table
// therefore number their projects instead of naming them after the product.
const OrderButton orderButtons[] = {
    {ProductId::Wall, opened<WallDesigner>, "order", "uploadwall2"},
    {ProductId::Annual, opened<AnnualDesigner>, "order", "uploadannual"},
    {ProductId::CdCase, opened<CdCaseDesigner>, "order", "uploadcdcase"},
    {ProductId::Card, opened<CardDesigner>, "order", "uploadcard"},
    {ProductId::Book, opened<BookDesigner>, "order", "uploadbook"},
    {ProductId::Book, opened<BookDesigner>, "orderPosterBook", "uploadbook"},
    {ProductId::Poster, opened<PosterDesigner>, "order", "uploadposter"},
};

int shownWindows(const QString &name)
{
    // Counting, rather than looking for the first match, is what reveals a second approval opened
    // by a double click.
    const QWidgetList windows = QApplication::topLevelWidgets();
    return int(std::ranges::count_if(
        windows, [&](const QWidget *window) { return window->isVisible() && window->objectName() == name; }));
}

void movePointer(QPoint onScreen)
{
    // xdotool would wait for a move that never comes if the pointer stands there already.
    if (QCursor::pos() != onScreen) {
        QProcess::execute(
            "xdotool", {"mousemove", "--sync", QString::number(onScreen.x()), QString::number(onScreen.y())});
    }
}

/// The window in front where the pointer stands, as the X server stacks the windows.
WId windowUnderPointer()
{
    QProcess xdotool;
    xdotool.start("xdotool", {"getmouselocation", "--shell"});
    xdotool.waitForFinished();
    for (const QByteArray &line : xdotool.readAllStandardOutput().split('\n')) {
        // The line looks like WINDOW=12345, and mid(7) skips the name and the equals sign. Without
        // such a line the result is 0, which is no window's id.
        if (line.startsWith("WINDOW="))
            return line.mid(7).toULongLong();
    }
    return 0;
}

/// Whether the window manager keeps the window above every window that does not stay on top.
bool keptOnTop(const QWidget &window)
{
    // The native interface exists only on Qt's xcb platform, which main() selects before the
    // application starts.
    xcb_connection_t *const connection =
        qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const auto atom = [&](const QByteArray &name) {
        // xcb hands over replies allocated with malloc, so free releases them. The 0 in the
        // request asks the server to create the atom if it does not know the name yet.
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, name.size(), name.constData()),
                                  nullptr),
            &free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    // The 0 after the connection leaves the property in place after reading. The last two numbers
    // are the offset and the limit, both in units of four bytes, so at most 128 bytes come back.
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> state(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, xcb_window_t(window.winId()),
                                                atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 32),
                               nullptr),
        &free);
    if (!state)
        return false;
    // The length is in bytes: two states make 8 bytes and so 2 atoms. The span points into the
    // reply, which must stay alive until the search is done. A window without the property gives
    // an empty span, and so false.
    const std::span atoms(static_cast<const xcb_atom_t *>(xcb_get_property_value(state.get())),
                          size_t(xcb_get_property_value_length(state.get())) / sizeof(xcb_atom_t));
    return std::ranges::find(atoms, atom("_NET_WM_STATE_ABOVE")) != atoms.end();
}

class OrderButtonOnScreen : public WindowTest
{
protected:
    /// Presses the button with the server's mouse, as fast as a user's double or triple click, and returns
    /// once the designer has taken every press.
    void pressFast(QPushButton &button, int presses)
    {
        int taken = 0;
        // Presses are counted, not windows, so a caller's later count of windows is taken after
        // the last press and not between two of them.
        const auto counting = QObject::connect(&button, &QPushButton::pressed, [&] { ++taken; });
        pressWithRealMouse(button, button.rect().center(), presses);
        EXPECT_TRUE(QTest::qWaitFor([&] { return taken == presses; }, patience));
        // The lambda refers to the local counter, so it must not stay connected after this method
        // returns.
        QObject::disconnect(counting);
        settle();
    }

    /// Opens the designer over `opener`, modal as the program opens every designer but the card's. A busy
    /// window manager sees the designer only once it has shown itself and taken in what it takes in.
    std::unique_ptr<QDialog> openDesigner(const OrderButton &button, const QString &project, QWidget &opener,
                                          WindowManager *busy = nullptr)
    {
        std::unique_ptr<QDialog> designer = button.open(*installation, project);
        // Passing the flags along keeps the designer a window; setParent with a parent alone would
        // turn it into a child widget. The opener must outlive the returned pointer, or it would
        // delete the designer as its child first.
        designer->setParent(&opener, designer->windowFlags());
        // Set before the designer is shown, because Qt applies a change of modality only when a
        // window is shown anew.
        if (button.product != ProductId::Card)
            designer->setWindowModality(Qt::ApplicationModal);
        if (busy)
            busy->whileBusy([&] { designer->show(); });
        showWindow(*designer);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(designer.get()));
        return designer;
    }

    /// The order files that have arrived, without the wall calendar's test pictures.
    QStringList uploads() const { return QDir(service.path({})).entryList({"*.pdf"}, QDir::Files); }

    // Built on the installation of the base class, which is constructed before this member and
    // destroyed after it.
    PracticeService service{*installation};
};

} // namespace

TEST_F(OrderButtonOnScreen, FastPressesOpenOneApprovalThenOneOrderWindowAndSendOnce)
{
    int number = 0;
    for (const OrderButton &button : orderButtons) {
        const QString project = QString("Order %1").arg(++number);
        SCOPED_TRACE(project + ": " + button.name);
        installation.addProject(button.product, project);
        const std::unique_ptr<QDialog> designer = button.open(*installation, project);
        showWindow(*designer);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(designer.get()));
        auto &order = control<QPushButton>(*designer, button.name);

        pressFast(order, 2);
        EXPECT_EQ(shownWindows("approval"), 1);
        // Disagreeing must clear the way for a fresh approval, which the triple press then asks
        // for.
        click(*shownWindow("approval"), "I Disagree");

        pressFast(order, 3);
        EXPECT_EQ(shownWindows("approval"), 1);
        click(*shownWindow("approval"), "I Agree");
        EXPECT_EQ(shownWindows("upload2"), 1);

        // The user clicks the designer, which comes in front of the order window, and presses the button.
        QWidget *const orderWindow = shownWindow("upload2");
        designer->raise();
        designer->activateWindow();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QApplication::activeWindow() == designer.get(); }, patience));
        // With the order window already open, the button must bring that one back to the front,
        // neither opening a second nor asking for approval again.
        pressFast(order, 1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == orderWindow; }, patience));
        EXPECT_EQ(shownWindows("approval") + shownWindows("upload2"), 1);

        // The designer still takes clicks while the order window is open.
        EXPECT_TRUE(designer->isEnabled() && !QApplication::activeModalWidget());

        // Files of earlier rounds stay in the folder, so the test looks for one more than before
        // rather than for exactly one.
        const QStringList before = uploads();
        type(*orderWindow, "vkemail", QString::number(number));
        inModal([&] { click(*orderWindow, "Send"); }, button.uploadWindow,
                [&](QWidget &upload) { click(upload, "Close"); });
        desktop.takeMessages();
        EXPECT_FALSE(shownWindow("upload2"));
        EXPECT_EQ(uploads().size(), before.size() + 1);
    }
}

// Each button's designer is closed and reopened twice, first with the approval open and then with
// the order window open. The reopened designer is modal for the application except for the card's,
// and Qt blocks input to windows that do not descend from such a designer. The window left over
// must therefore take clicks and keys under its new designer.
TEST_F(OrderButtonOnScreen, AnApprovalOrOrderWindowThatOutlivesItsDesignerTakesClicksAndKeysOnceItIsReopened)
{
    QWidget mainWindow;
    showWindow(mainWindow);
    int number = 0;
    for (const OrderButton &button : orderButtons) {
        const QString project = QString("Reopened %1").arg(++number);
        SCOPED_TRACE(project + ": " + button.name);
        installation.addProject(button.product, project);
        const auto reopened = [&](std::unique_ptr<QDialog> &designer) {
            designer->close();
            // The new designer is opened before the assignment deletes the closed one, so both
            // objects exist for a moment.
            designer = openDesigner(button, project, mainWindow);
            pressFast(control<QPushButton>(*designer, button.name), 1);
        };
        std::unique_ptr<QDialog> designer = openDesigner(button, project, mainWindow);
        pressFast(control<QPushButton>(*designer, button.name), 1);

        reopened(designer);
        QWidget *const approval = shownWindow("approval");
        ASSERT_TRUE(approval);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == approval; }, patience));
        auto &agree = control<QPushButton>(*approval, "I Agree");
        pressWithRealMouse(agree, agree.rect().center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownWindow("upload2"); }, patience))
            << "I Agree took no press";

        reopened(designer);
        QWidget *const orderWindow = shownWindow("upload2");
        ASSERT_TRUE(orderWindow);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == orderWindow; }, patience));
        // The order window that outlived its designer is used again: no approval and one order
        // window make 1.
        EXPECT_EQ(shownWindows("approval") + shownWindows("upload2"), 1);
        type(*orderWindow, "vkemail", QString::number(555 + number));
        EXPECT_EQ(textOf(*orderWindow, "vkemail"), QString::number(555 + number));

        const QStringList before = uploads();
        inModal([&] { click(*orderWindow, "Send"); }, button.uploadWindow,
                [&](QWidget &upload) { click(upload, "Close"); });
        desktop.takeMessages();
        EXPECT_EQ(uploads().size(), before.size() + 1);
        designer->close();
    }
}

// The window manager is kept busy during each close and each reopening, so the approval's request
// to stay on top has to hold even when it is handled late. The final press on "I Agree" shows that
// the stacking is real: the designer has just been raised, and it would take the press if the
// approval were behind it.
TEST_F(OrderButtonOnScreen, AnApprovalStaysOnTopWhileItsDesignerClosesAndOpensAgain)
{
    WindowManager windowManager;
    QWidget mainWindow;
    showWindow(mainWindow);
    const OrderButton &button = orderButtons[0];
    installation.addProject(button.product, "Trip");
    std::unique_ptr<QDialog> designer = openDesigner(button, "Trip", mainWindow);

    // The approval changes hands as its designer closes, and again as the designer opens.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        pressFast(control<QPushButton>(*designer, button.name), 1);
        QWidget *const approval = shownWindow("approval");
        ASSERT_TRUE(approval);
        // The state is set by the window manager in its own time, hence the wait. Without it as a
        // starting point, the checks after the close would say nothing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return keptOnTop(*approval); }, patience));
        windowManager.whileBusy([&] { designer->close(); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return keptOnTop(*approval); }, patience))
            << "on top no more once its designer closed";
        designer = openDesigner(button, "Trip", mainWindow, &windowManager);
        EXPECT_TRUE(QTest::qWaitFor([&] { return keptOnTop(*approval); }, patience))
            << "on top no more once its designer opened again";
        // The user clicks the designer, which comes in front of every window that does not stay on top.
        designer->raise();
        designer->activateWindow();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QApplication::activeWindow() == designer.get(); }, patience));

        auto &agree = control<QPushButton>(*approval, "I Agree");
        pressWithRealMouse(agree, agree.rect().center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return shownWindow("upload2"); }, patience))
            << "the press went to the designer in front of the approval";
        for (const QString name : {"approval", "upload2"}) {
            // Either window may be missing, the order window for instance if the press failed.
            // Closing what is left lets the next round start with a new approval.
            if (QWidget *window = shownWindow(name))
                window->close();
        }
        settle();
    }
}

// The approval is laid over the message's OK button and raised, and the message must come back in
// front by itself and take the press. The project must still be listed afterwards, since the
// message refuses to delete it.
TEST_F(OrderButtonOnScreen, AMessageStaysInFrontOfEveryOtherWindowUntilItIsAnswered)
{
    installation.addProject(ProductId::CdCase, "Disc");
    ApplicationWindow window(*installation, productTable());
    showWindow(window);
    // The approval that a closed designer left behind
    askForApproval(&window, *installation, {OrderKind::CdCase, "Disc"});
    QWidget &approval = *shownWindow("approval");

    // From here on the message box appears as a real window that can be covered and pressed; its
    // text is still collected for the check at the end.
    desktop.realMessages = true;
    pick(window, "projects", "Disc");
    // A failed ASSERT leaves only the lambda below, so the flag starts as false and is set by its
    // last step.
    bool answered = false;
    inModal(
        [&] { click(window, "Delete"); }, "messageBox",
        [&](QWidget &message) {
            EXPECT_EQ(textOf(message, "qt_msgbox_label"),
                      "Disc is still open. Please close its windows before you delete it.");
            auto &ok = control<QPushButton>(message, "OK");
            const QPoint okOnScreen = ok.mapToGlobal(ok.rect().center());
            // Puts the middle of the approval on the middle of OK. With OK at 500, 400 and an
            // approval of 300 by 200, whose centre is 149, 99, it moves to 351, 301.
            approval.move(okOnScreen - approval.rect().center());
            ASSERT_TRUE(QTest::qWaitFor([&] { return approval.geometry().contains(okOnScreen); }, patience));

            // What a window manager does with a click on the approval's title bar
            movePointer(okOnScreen);
            const QString id = QString::number(approval.winId());
            ASSERT_EQ(QProcess::execute("xdotool", {"windowraise", id, "windowfocus", "--sync", id}), 0);
            // The server is asked, because Qt's own view of its windows does not tell which one is
            // in front on the screen.
            EXPECT_TRUE(QTest::qWaitFor([&] { return windowUnderPointer() == message.winId(); }, patience))
                << "the approval stays in front of the message";

            pressWithRealMouse(ok, ok.rect().center());
            answered = QTest::qWaitFor([&] { return !message.isVisible(); }, patience);
        });
    EXPECT_TRUE(answered) << "the press went to the approval in front of the message";
    EXPECT_THAT(desktop.takeMessageTexts(), testing::ElementsAre(HasText("is still open")));
    EXPECT_THAT(itemsOf(window, "projects"), testing::Contains("Disc"));
}

} // namespace tovalin::test
