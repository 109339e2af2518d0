/*
 * Shares the heaps before Qt starts, then hands control to the application.
 */
#include "platform/core/memory.h"
#include "shell/application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    tovalin::shareHeapsBetweenThreads();
    const QApplication qt(argc, argv);
    return tovalin::runTovalin();
}
