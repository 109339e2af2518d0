/*
 * Checks how the desktop layer reports errors, blocks input during work and shows messages, fonts
 * and notes. Calls that open a modal window do not return until it closes, so the tests queue a
 * zero timer beforehand; it fires in the window's own event loop, reads what is shown and answers.
 * The error test uses a scripted desktop instead, which collects the messages.
 */
#include "platform/desktop/actions.h"
#include "platform/desktop/busy.h"
#include "platform/desktop/look.h"
#include "support/matchers.h"
#include "support/scripteddesktop.h"

#include <QApplication>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QTimer>

namespace tovalin::test {

TEST(Actions, AnErrorEndsInOneMessage)
{
    ScriptedDesktop user;
    QLineEdit box;
    onAction(&box, &QLineEdit::textChanged, &box, [](const QString &text) { throw Error("Not " + text); });
    // Connected second, so it runs after the action that throws. The selected text at the end
    // proves that the error did not keep later receivers from their turn.
    onAction(&box, &QLineEdit::textChanged, &box, &QLineEdit::selectAll);

    box.setText("Zoë");

    EXPECT_EQ(user.takeMessageTexts(), QStringList{"Not Zoë"});
    EXPECT_EQ(box.selectedText(), "Zoë");
}

TEST(Busy, WindowsLiveOnButTakeNoInput)
{
    QLineEdit box;
    box.show();
    // Makes the work wait until the queued events have run. If waitFor() handled no events while
    // it waits, the semaphore would not be released and the test would hang.
    QSemaphore eventsHandled;
    {
        Busy busy;
        QTimer::singleShot(0, [&] {
            QTest::keyClicks(&box, "lost");
            box.close();
            eventsHandled.release();
        });
        const auto work = [&] {
            eventsHandled.acquire();
            throw Error("from the other thread");
        };
        EXPECT_THAT([&] { busy.waitFor(work); }, FailsNaming("from the other thread"));
    }
    // Busy has been destroyed by now, so the same box takes keys again, and "lost" must not turn
    // up late.
    QTest::keyClicks(&box, "kept");

    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.text(), "kept");
}

TEST(UserDesktop, EnterTakesThePreselectedAnswer)
{
    const auto answerOfEnter = [](Message::Buttons buttons) {
        QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
        return desktop().showMessage(nullptr, {"Title", "Text", Message::Icon::Exclamation, buttons});
    };
    EXPECT_TRUE(answerOfEnter(Message::Buttons::OkCancel));
    EXPECT_FALSE(answerOfEnter(Message::Buttons::YesNoWithNoPreselected));
}

TEST(UserDesktop, EveryKindOfMessageShowsAnIconOfItsOwn)
{
    using enum Message::Icon;
    QList<QImage> shown;
    for (const Message::Icon icon : {Information, Exclamation, Stop}) {
        QImage picture;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            picture = box->iconPixmap().toImage();
            box->accept();
        });
        desktop().showMessage(nullptr, {"Title", "Text", icon});
        // Each icon is compared with those of the kinds before it, so two kinds sharing a picture
        // fail at the second.
        EXPECT_FALSE(picture.isNull() || shown.contains(picture)) << int(icon);
        shown << picture;
    }
}

TEST(UserDesktop, AMessageOverABannerIsWrittenInInkNotInTheBannersWhite)
{
    QFrame banner;
    setRole(&banner, Role::Banner);
    auto *heading = new QLabel("Tovalin", &banner);
    auto *link = setRole(new QPushButton("Help", &banner), Role::Link);
    banner.show();

    QColor shown;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Qt gives the text label of a message box this object name.
        shown = box->findChild<QLabel *>("qt_msgbox_label")->palette().color(QPalette::WindowText);
        box->accept();
    });
    // The banner's button is the parent, since a child window could take over the white text of
    // the widget it belongs to.
    desktop().showMessage(link, {"Title", "Text", Message::Icon::Stop});

    EXPECT_EQ(heading->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(link->palette().color(QPalette::ButtonText), QColor(Qt::white));
    EXPECT_EQ(shown, look::ink);
}

TEST(UserDesktop, TheFontChooserStartsOnTheFaceThatIsDrawnAndKeepsItsName)
{
    for (const auto &[font, drawn] : {std::pair{FontChoice{"Times New Roman", 13}, "Liberation Serif"},
                                      {FontChoice{"Arial", 26, true, true}, "Liberation Sans"},
                                      {FontChoice{"Lato", 9, true}, "Lato"}}) {
        QString shown;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget());
            shown = dialog->currentFont().family();
            dialog->accept();
        });
        EXPECT_EQ(desktop().chooseFont(nullptr, font), font);
        EXPECT_EQ(shown, drawn);
    }
}

TEST(UserDesktop, ANoteGoesAtTheNextKeyAndLetsItThrough)
{
    const auto noteShows = [] {
        return std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget *window) {
            return window->objectName() == "note" && window->isVisible();
        });
    };
    QLineEdit box;
    desktop().showNote("No Delete");
    EXPECT_TRUE(noteShows());

    // The one key press has to do both: take the note away and still reach the box.
    QTest::keyClicks(&box, "a");
    EXPECT_FALSE(noteShows());
    EXPECT_EQ(box.text(), "a");
}

} // namespace tovalin::test
