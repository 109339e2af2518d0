#pragma once

#include <QString>
#include <QStringList>

class QProcess;

// Independent programs that judge our files.

namespace tovalin::test {

struct ProgramResult {
    int exitCode = -1; ///< -1 when the program did not start, crashed or did not end
    QString output;
    QString errors;
};

ProgramResult runProgram(const QString &program, const QStringList &arguments, const QByteArray &input = {});

/// The output of a program that has to succeed; fails the test otherwise.
QString outputOf(const QString &program, const QStringList &arguments);

/// Waits for the next line that a running program prints; throws if it ends first.
QString readLine(QProcess &process);

/// Debian's own interpreter: the one that sees the python3-* packages.
inline const QString python = "/usr/bin/python3";

} // namespace tovalin::test
