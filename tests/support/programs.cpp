#include "support/programs.h"

#include "support/matchers.h"

#include <QProcess>

namespace tovalin::test {

ProgramResult runProgram(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    constexpr int patienceMs = 300'000;

    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(patienceMs) || process.exitStatus() != QProcess::NormalExit)
        return {.errors = process.errorString() + '\n' + process.readAllStandardError()};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QString outputOf(const QString &program, const QStringList &arguments)
{
    const ProgramResult result = runProgram(program, arguments);
    EXPECT_EQ(result.exitCode, 0) << program << ": " << result.errors;
    return result.output;
}

} // namespace tovalin::test
