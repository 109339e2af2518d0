/*
 * Starts Google Mock and an offscreen QApplication with the program's look, then runs the tests.
 */
#include "platform/desktop/look.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char *argv[])
{
    testing::InitGoogleMock(&argc, argv);
    // Must precede QApplication, which reads it on construction.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TEST_SCREEN);
    const QApplication application(argc, argv);
    tovalin::applyLook();
    return RUN_ALL_TESTS();
}
