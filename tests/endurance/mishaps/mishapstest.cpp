#include "drivenprogram.h"
#include "storedwork.h"

#include "platform/core/files.h"
#include "support/folders.h"
#include "support/installation/household.h"
#include "support/installation/practiceservice.h"
#include "support/installation/testinstallation.h"
#include "support/matchers.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

// What is left of the user's work when something befalls the real program in the middle of an action.
// KILLS (for each action) and SEED in the environment make a longer or another run.

namespace tovalin::test {

using namespace testing;

namespace {

struct Action {
    const char *name;
    QStringList folders; ///< those that it cannot do without writing to
    bool needsLayouts = false;
};

const QString data = "../data";
const QString pictures = "ProjectImages";

const Action actions[] = {
    {"Create", {data}},
    {"SavePicture", {data, pictures}},
    {"ReplacePicture", {data, pictures}},
    {"TurnPage", {data}},
    {"Import", {data}},
    {"Clone", {data, pictures}},
    {"Delete", {data, pictures}},
    {"CleanUp", {data}},
    {"Restyle", {data}, true},
    {"Order", {data, "../pdf"}, true},
};

class Mishap : public TestWithParam<Action>
{
protected:
    /// Learns what the action does when nothing befalls it.
    void SetUp() override
    {
        renewInstallation();
        DrivenProgram program(root, GetParam().name);
        before = StoredWork::in(root);

        QElapsedTimer timer;
        timer.start();
        program.go();
        const DrivenProgram::Outcome outcome = program.outcome();
        microseconds = timer.nsecsElapsed() / 1000;
        fileChanges = outcome.fileChanges;

        after = StoredWork::in(root);
        ASSERT_TRUE(outcome.finished && outcome.failures.isEmpty() && fileChanges > 0) << outcome.output;
        ASSERT_THAT(after.pictures.values(), AllOf(Not(IsEmpty()), Not(Contains(QString()))));
    }

    void renewInstallation()
    {
        TestInstallation installation(root);
        addHousehold(installation);
        installation->service().update([&](Service &row) { row = m_serviceHome->service().get(); });
    }

    /// Starts the program again, and then finds the action whole or absent.
    StoredWork workAfterRestart()
    {
        DrivenProgram restarted(root, "Start");
        StoredWork work = StoredWork::in(root);
        restarted.go();
        restarted.outcome();

        const bool isAbsent = work.tables == before.tables;
        EXPECT_THAT(work.tablesUnlike(isAbsent ? before : after), IsEmpty());
        // A picture is written before its row, so the new one may stand where the row is still the old one.
        for (const auto &[path, digest] : work.pictures.asKeyValueRange())
            EXPECT_TRUE(!digest.isEmpty()
                        && (digest == after.pictures.value(path)
                            || (isAbsent && digest == before.pictures.value(path))))
                << path;
        return work;
    }

    /// The action is done, or else the user is told which file is at fault and has lost nothing.
    /// Returns what they were told.
    QStringList failuresUnder(
        const QString &mishap, const std::function<void()> &harm = [] {})
    {
        SCOPED_TRACE(mishap);
        renewInstallation();
        harm();
        DrivenProgram program(root, GetParam().name);
        program.go(mishap);
        const DrivenProgram::Outcome outcome = program.outcome();
        EXPECT_TRUE(outcome.finished) << outcome.output;
        EXPECT_THAT(outcome.failures, Each(HasText(root)));

        for (const QFileInfo &file : QDir(root + "/data").entryInfoList(QDir::AllEntries | QDir::NoDotDot))
            QFile::setPermissions(file.filePath(), file.permissions() | QFile::WriteOwner);
        for (const QString &folder : {pictures, QString("../pdf")})
            QFile::setPermissions(root + "/sources/" + folder, QFileInfo(root).permissions());

        const StoredWork work = workAfterRestart();
        if (outcome.failures.isEmpty()) {
            EXPECT_THAT(work.tablesUnlike(after), IsEmpty()) << "and nobody was told";
            EXPECT_EQ(work.orderFiles, after.orderFiles);
        } else if (work.tables == before.tables) {
            EXPECT_EQ(work.pictures, before.pictures);
        }
        return outcome.failures;
    }

    const int kills = qEnvironmentVariable("KILLS", "2").toInt();
    QRandomGenerator random{quint32(qEnvironmentVariableIntValue("SEED"))};

private:
    TestInstallation m_serviceHome;
    PracticeService m_service{*m_serviceHome};

protected:
    const QString root = m_serviceHome.root() + "/household";
    StoredWork before;
    StoredWork after;
    qint64 microseconds = 0;
    int fileChanges = 0;
};

} // namespace

// By the clock a kill seldom falls among the writes, so every second one follows a write chosen at random.
TEST_P(Mishap, AKillLeavesTheActionWholeOrAbsent)
{
    int absent = 0;
    for (int count = 0; count < kills && !HasFailure();) {
        renewInstallation();
        DrivenProgram program(root, GetParam().name);
        const bool byTheClock = count % 2;
        const qint64 instant = 1 + random.bounded(byTheClock ? microseconds : fileChanges);
        SCOPED_TRACE(QString(byTheClock ? "killed after %1 µs" : "killed at change %1").arg(instant));
        if (byTheClock) {
            program.go();
            QThread::usleep(instant);
            program.kill();
        } else {
            program.go(QString("kill-at-change %1").arg(instant));
        }

        const DrivenProgram::Outcome outcome = program.outcome();
        if (outcome.finished) { // too late: it does not count, and the next try is earlier
            if (byTheClock)
                microseconds = instant;
            continue;
        }
        ASSERT_TRUE(outcome.killed) << outcome.output;
        absent += workAfterRestart().tables == before.tables;
        ++count;
    }
    std::cout << GetParam().name << ": " << kills << " kills among " << fileChanges << " file changes, "
              << absent << " left the tables as they were\n";
}

TEST_P(Mishap, AFullDiskAReadOnlyFolderOrAMissingFileCostsNothing)
{
    constexpr int largestFileInBits = 21;

    EXPECT_THAT(failuresUnder("full-disk 0"), Not(IsEmpty()));
    for (int count = 0; count <= kills / 10; ++count)
        failuresUnder(
            QString("full-disk %1").arg(int(std::exp2(8 + random.bounded(largestFileInBits - 8.0)))));

    for (const QString &folder : GetParam().folders)
        EXPECT_THAT(failuresUnder("read-only " + folder), Contains(HasText(folder.section('/', -1))));

    EXPECT_THAT(failuresUnder("no mishap", [&] { removeStockPictures(root); }), IsEmpty());

    const auto removeLayouts = [&] {
        for (const QFileInfo &layout : QDir(root + "/sources").entryInfoList({"*.layout"}))
            removeFile(layout.filePath());
    };
    if (GetParam().needsLayouts) {
        EXPECT_THAT(failuresUnder("no mishap", removeLayouts), ElementsAre(HasText(".layout")));
    }
}

INSTANTIATE_TEST_SUITE_P(, Mishap, ValuesIn(actions), [](const auto &test) { return test.param.name; });

} // namespace tovalin::test
