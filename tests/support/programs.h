#pragma once

#include <QString>
#include <QStringList>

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

/// Debian's own interpreter: the one that sees the python3-* packages.
inline const QString python = "/usr/bin/python3";

} // namespace tovalin::test
