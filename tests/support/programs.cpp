/*
 * Runs other programs to their end or reads a live one line by line, with a limit on each wait so
 * that a program that hangs cannot stall the tests for good.
 */
#include "support/programs.h"

#include "support/matchers.h"

#include <QProcess>

namespace tovalin::test {

constexpr int patienceMs = 300'000;

ProgramResult runProgram(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    // A program that reads its input to the end would otherwise go on waiting for more.
    process.closeWriteChannel();
    if (!process.waitForFinished(patienceMs) || process.exitStatus() != QProcess::NormalExit)
        return {.errors = process.errorString() + '\n' + process.readAllStandardError()};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QString outputOf(const QString &program, const QStringList &arguments)
{
    const ProgramResult result = runProgram(program, arguments);
    // A timeout or crash arrives here as -1 and so fails as well.
    EXPECT_EQ(result.exitCode, 0) << program << ": " << result.errors;
    return result.output;
}

QString readLine(QProcess &process)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(patienceMs))
            throw Error(process.program() + " said nothing: " + process.readAllStandardError());
    }
    return process.readLine().trimmed();
}

} // namespace tovalin::test
