/*
 * Points Qt at an X server of its own before QApplication reads the environment; a run that only
 * lists the tests starts neither.
 */
#include "platform/desktop/look.h"
#include "xserver.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char *argv[])
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const tovalin::test::XServer server;
    qputenv("DISPLAY", server.display().toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    const QApplication application(argc, argv);
    tovalin::applyLook();
    return RUN_ALL_TESTS();
}
