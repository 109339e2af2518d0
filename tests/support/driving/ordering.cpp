/*
 * Takes an order through approval, order form and upload window, and shows each to the onlooker
 * before a button moves on from it.
 */
#include "support/driving/ordering.h"

#include "support/driving/windows.h"

#include <QTest>
#include <QTextBrowser>

namespace tovalin::test {

void approveAndSend(const QString &orderNumber, const QString &uploadWindow, const Onlooker &onlooker)
{
    QWidget *approval = shownWindow("approval");
    ASSERT_TRUE(approval);
    onlooker(*approval);
    click(*approval, "I Agree");

    QWidget *order = shownWindow("upload2");
    ASSERT_TRUE(order);
    const auto &prices = control<QTextBrowser>(*order, "prices");
    // The prices may arrive after the window has opened, so they get up to a minute before the
    // form is filled in.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !prices.document()->isEmpty(); }, 60'000));
    type(*order, "vkemail", orderNumber);
    onlooker(*order);

    inModal([&] { click(*order, "Send"); }, uploadWindow,
            [&](QWidget &upload) {
                EXPECT_TRUE(order->isVisible());
                onlooker(upload);
                click(upload, "Close");
            });
    EXPECT_FALSE(shownWindow("upload2"));
}

} // namespace tovalin::test
