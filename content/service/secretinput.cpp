/*
 * Reads one line from standard input, switching off the terminal's echo meanwhile if there is a
 * terminal.
 */
#include "content/service/secretinput.h"

#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

namespace tovalin::content {

QString readSecret(const QString &prompt)
{
    // Kept unchanged, to restore the terminal afterwards.
    termios visible{};
    const bool atTerminal = tcgetattr(STDIN_FILENO, &visible) == 0;
    if (atTerminal) {
        termios hidden = visible;
        // ECHONL still echoes the Enter key, so later output starts on a new line.
        hidden.c_lflag = (hidden.c_lflag & ~tcflag_t(ECHO)) | ECHONL;
        tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
        std::cerr << prompt.toStdString();
    }

    std::string line;
    // At the end of input the line stays empty, and so does the result.
    std::getline(std::cin, line);

    if (atTerminal)
        tcsetattr(STDIN_FILENO, TCSANOW, &visible);
    return QString::fromStdString(line);
}

} // namespace tovalin::content
