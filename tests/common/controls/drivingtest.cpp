/*
 * Checks the checks: the helpers that drive windows must report a failure when a window
 * misbehaves, and must return instead of waiting on it. The first test provokes failures and
 * catches them with the macros of gtest-spi, the second makes a fitting window unfit by changing
 * its label.
 */
#include "support/driving/windows.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>

#include <gtest/gtest-spi.h>

// Every test of a window relies on these checks being able to fail.

namespace tovalin::test {
namespace {

TEST(Driving, AModalWindowThatGoesWrongFailsTheTestWithoutHanging)
{
    QDialog dialog;
    dialog.setObjectName("dialog");
    const auto open = [&] { dialog.exec(); };

    // The macro expects exactly one non-fatal failure containing the given text, so a second
    // failure from the same mistake would fail this test.
    EXPECT_NONFATAL_FAILURE(inModal(open, "dialog", [](QWidget &window) { click(window, "Absent"); }),
                            "Absent");
    EXPECT_NONFATAL_FAILURE(inModals(open, {}), "not expected");
    EXPECT_NONFATAL_FAILURE(inModal([] {}, "dialog"), "did not open");
}

TEST(Driving, ClippedTextAndOversizedWindowsAreNoticed)
{
    QWidget window;
    auto *label = new QLabel("A caption of some length");
    (new QVBoxLayout(&window))->addWidget(label);
    showWindow(window);
    EXPECT_TRUE(fitsSmallScreen(window));

    // At 40 the label cuts off its text; at 1100 the text fits, but the window becomes too wide.
    for (const int width : {40, 1100}) {
        label->setFixedWidth(width);
        EXPECT_FALSE(fitsSmallScreen(window)) << width;
    }
}

} // namespace
} // namespace tovalin::test
