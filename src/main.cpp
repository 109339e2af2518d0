#include "shell/application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const QApplication qt(argc, argv);
    return tovalin::runTovalin();
}
