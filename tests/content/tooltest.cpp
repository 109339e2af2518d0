/*
 * Runs the tovalin-content program on a test installation and checks its exit code, its output and
 * what it leaves on disk. The fixture closes the installation before each run, so a test has to
 * reopen it before it reads tables again. The folders stay usable in between, for looking at files
 * directly.
 */
#include "platform/core/files.h"
#include "support/folders.h"
#include "support/installation/testinstallation.h"
#include "support/matchers.h"
#include "support/programs.h"

#include <QDir>

namespace tovalin::test {
namespace {

using testing::Not;

struct ContentTool : testing::Test {
    // The command comes first, then the installation's root, then the options; the input goes to
    // the program's standard input. It may be called several times in a row, or after the test has
    // closed the installation itself.
    ProgramResult run(const QString &command, const QStringList &options = {}, const QByteArray &input = {})
    {
        installation.close();
        return runProgram(binaryPath("bin/tovalin-content"),
                          QStringList{command, installation.root()} + options, input);
    }

    TestInstallation installation;
    // Initialised from the installation, so it must be declared after it.
    Folders folders = installation->folders();
};

TEST_F(ContentTool, ARefreshRestoresStockAndLeavesTheUsersWork)
{
    installation.addProject(ProductId::Card, "Party");
    installation->monthNames().update([](MonthNames &months) { months.names[2] = "März"; });
    const QString picture = folders.resolve("ProjectImages\\Party_Image01.jpg");
    // These bytes are no picture at all, so any rewriting of the file by the refresh would show.
    writeFile(picture, "mine");
    installation.close();
    removeFile(folders.resolve("dragdropimage.gif"));
    removeFile(folders.resolve("holidays.dbf"));

    ASSERT_EQ(run("install").exitCode, 0);

    installation.reopen();
    EXPECT_EQ(listProjects(*installation).size(), 1);
    EXPECT_EQ(installation->monthNames().get().name(3), "März");
    EXPECT_EQ(readFile(picture), "mine");
    EXPECT_TRUE(QFile::exists(folders.resolve("dragdropimage.gif")));
    EXPECT_FALSE(installation->holidays().all().isEmpty());
}

// Unlike holidays.dbf, which the refresh can fill again from stock, this table must be reported by
// its path and not be replaced by an empty one.
TEST_F(ContentTool, ARefreshDoesNotHideALostTable)
{
    const QString table = folders.resolve("cbook.dbf");
    removeFile(table);

    const ProgramResult result = run("install");

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.errors, HasText(table));
    EXPECT_FALSE(QFile::exists(table));
}

TEST_F(ContentTool, SetsTheServiceAndKeepsItsSecrets)
{
    const QStringList options{"--host=ftp.example.com", "--account=tovalin", "--site=https://example.com",
                              "--book-site=https://books.example.com"};
    const QByteArray secrets = "sésame-ftp\nsésame-pdf\n";

    // Three refusals: one secret instead of two lines, a port above 65535, and a first secret of
    // 300 characters. The status afterwards shows that none of them stored a service.
    EXPECT_EQ(run("service", options, "only one\n").exitCode, 1);
    EXPECT_EQ(run("service", options + QStringList{"--port=70000"}, secrets).exitCode, 1);
    const ProgramResult tooLong = run("service", options, QByteArray("sésame").repeated(50) + "\npdf\n");
    EXPECT_EQ(tooLong.exitCode, 1);
    EXPECT_THAT(tooLong.errors, Not(HasText("sésame")));
    EXPECT_EQ(run("service-status").output, "none\n");

    run("service", options + QStringList{"--practice"}, secrets);
    EXPECT_EQ(run("service-status").output, "practice\n");
    const ProgramResult result = run("service", options, secrets);
    EXPECT_THAT(result.output + result.errors, Not(HasText("sésame")));
    EXPECT_EQ(run("service-status").output, "real\n");

    installation.reopen();
    const Service service = installation->service().get();
    EXPECT_EQ(service.password, "sésame-ftp");
    EXPECT_EQ(service.pdfPassword, "sésame-pdf");
    EXPECT_EQ(service.cardSite, "https://example.com");
    EXPECT_EQ(service.bookSite, "https://books.example.com");

    // Changes the password once more while the installation is open, then looks through the files
    // directly in the data folder. A file may contain the secret only if neither the group nor
    // others can read it.
    installation->service().update([](Service &row) { row.password = "sésame-in-the-journal"; });
    for (const QFileInfo &file : QDir(folders.data()).entryInfoList(QDir::Files)) {
        const bool othersMayRead = file.permissions() & (QFile::ReadGroup | QFile::ReadOther);
        EXPECT_FALSE(othersMayRead && readFile(file.filePath()).contains("sésame")) << file.fileName();
    }
}

} // namespace
} // namespace tovalin::test
