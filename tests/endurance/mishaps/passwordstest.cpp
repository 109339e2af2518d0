/*
 * Runs the whole program under strace, from its ./run script to an uploaded order, and then
 * searches for the two passwords of the service. The search covers the program's output, the trace
 * of every execve and each file in the installation that group or others may read. The passwords
 * themselves are fetched from the reopened installation after the run.
 */
#include "drivenprogram.h"

#include "platform/core/files.h"
#include "support/folders.h"
#include "support/installation/household.h"
#include "support/installation/testinstallation.h"
#include "support/matchers.h"

#include <QDirIterator>

namespace tovalin::test {

using namespace testing;

namespace {

/// A checkout whose ./run is the real one, but takes this build's programs in place of building its own.
QString makeCheckout(const QDir &folder)
{
    folder.mkpath("tools");
    folder.mkpath("build/release");
    QFile::link(sourcePath("run"), folder.filePath("run"));
    QFile::link(sourcePath("tools/practice-service"), folder.filePath("tools/practice-service"));
    QFile::link(binaryPath("bin"), folder.filePath("build/release/bin"));
    // With both functions empty, the script neither installs nor compiles anything, and the linked
    // build/release/bin is what it finds.
    writeFile(folder.filePath("tools/common.sh"), "install_packages() { :; }\nbuild() { :; }\n");
    return folder.filePath("run");
}

} // namespace

TEST(Passwords, ShowNowhereFromRunToTheUpload)
{
    TestInstallation installation;
    addHousehold(installation);
    installation.close();

    // The trace holds the arguments and the environment of every process, however short its life.
    const QTemporaryDir checkout;
    const QString trace = checkout.filePath("trace");
    // LeakSanitizer cannot work in a traced process, so it is switched off. Unabbreviated output
    // and the high string limit keep a password from being cut out of the trace and so missed.
    DrivenProgram program(installation.root(), "Order",
                          {"strace", "--follow-forks", "--seccomp-bpf", "--trace=execve", "--no-abbrev",
                           "--string-limit=9999", "--output=" + trace, "--env=ASAN_OPTIONS=detect_leaks=0",
                           makeCheckout(checkout.path()), installation.root()});
    program.go();
    const DrivenProgram::Outcome outcome = program.outcome();
    // A run that stopped early would show no password either, so the upload and the traced service
    // call are required first.
    ASSERT_TRUE(QFile::exists(installation.root() + "/uploads/100200.Family_208.pdf")) << outcome.output;
    ASSERT_THAT(readFile(trace), HasText(R"("service", ")" + installation.root()));

    QMap<QString, QByteArray> inTheOpen{{"output", outcome.output.toUtf8()}, {"processes", readFile(trace)}};
    QDirIterator files(installation.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        // A file that only its owner can read may hold a password, and is left out.
        if (const QFileInfo file = files.nextFileInfo();
            file.permissions() & (QFile::ReadGroup | QFile::ReadOther))
            inTheOpen[file.filePath()] = readFile(file.filePath());
    }

    installation.reopen();
    const Service service = installation->service().get();
    for (const auto &[place, bytes] : inTheOpen.asKeyValueRange()) {
        for (const QString &password : {service.password, service.pdfPassword})
            EXPECT_FALSE(bytes.contains(password.toUtf8())) << place;
    }
}

} // namespace tovalin::test
