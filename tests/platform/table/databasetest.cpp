/*
 * Checks that tables keep their files and what they hold in memory in step through changes,
 * transactions, purges, full disks, damage and killed processes. The fixture writes two small
 * tables into a temporary folder, and a Store opens both through one Database. Results are read
 * back through the tables, from the raw bytes or with a separate reader. Snapshots of the files
 * show whether a failure or an abandoned transaction left anything behind. A folder has one owner
 * at a time, so a Store must be gone before the next one opens there.
 */
#include "platform/table/database.h"

#include "platform/core/files.h"
#include "platform/table/tablefile.h"
#include "support/dbfread.h"
#include "support/fulldisk.h"
#include "support/matchers.h"
#include "support/programs.h"

#include <QDate>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <random>

#include <sys/wait.h>
#include <unistd.h>

namespace tovalin::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Column numbers, which must follow the order of the fields below.
enum { Name, Number, Notes };
const Fields fields{Field::text("name", 10), Field::number("number", 9), Field::memo("notes")};

/// A database of two tables.
struct Store {
    explicit Store(const QString &folder)
        : database(folder)
    {
    }

    // Must stay the first member, because the two references below are initialised from it.
    Database database;
    Table &first = database.open("first", fields);
    Table &second = database.open("second", fields);
};

struct Tables : testing::Test {
    Tables()
    {
        for (const char *name : {"first.dbf", "second.dbf"})
            writeTable(folder.filePath(name), {fields, {{"start", 0, ""}}});
    }

    // A snapshot by file name of tables, memo files and the journal, for comparing the folder
    // before and after. The lock file is not part of it.
    QMap<QString, QByteArray> files() const
    {
        QMap<QString, QByteArray> files;
        for (const QString &name : QDir(folder.path()).entryList({"*.dbf", "*.fpt", "journal"}))
            files[name] = readFile(folder.filePath(name));
        return files;
    }

    // Overwrites the files of the snapshot and leaves others in place, so a file that has appeared
    // since is not removed.
    void restore(const QMap<QString, QByteArray> &files) const
    {
        for (const auto &[name, bytes] : files.asKeyValueRange())
            writeFile(folder.filePath(name), bytes);
    }

    QTemporaryDir folder;
};

TEST_F(Tables, ChangesReachTheFileAndTheIndexAndAPurgeKeepsTheOrder)
{
    Store store(folder.path());
    Table &table = store.first;
    EXPECT_THAT(table.keys(Name), ElementsAre("start"));

    // The rows are now 0 "start", 1 "b", 2 "Z", 3 " b" and 4 "bb". Below, row 0 becomes "b" and
    // row 1 goes.
    for (const char *name : {"b", "Z", " b", "bb"})
        table.append({name, 1, QString(200, 'x')});
    table.set(0, Name, "b");
    table.set(4, Notes, "changed");
    table.remove(1);

    // Blanks around a name do not count, so " b" shares the key "b", which is listed once and
    // found in rows 0 and 3. Capitals come before small letters.
    EXPECT_THAT(table.keys(Name), ElementsAre("Z", "b", "bb"));
    EXPECT_THAT(table.find(Name, "b "), ElementsAre(0, 3));
    const QList<QVariantMap> rows = dbfRead(table.path());
    ASSERT_EQ(rows.size(), 4);
    // The removed row is left out here, so row 4 is at index 3.
    EXPECT_EQ(rows[3]["notes"], "changed");

    const auto before = files();
    store.database.purge();
    EXPECT_EQ(dbfRead(table.path()), rows);
    // The purge has closed the gap of row 1, so the former row 3 is now row 2.
    EXPECT_THAT(table.find(Name, "b"), ElementsAre(0, 2));
    for (const char *name : {"first.dbf", "first.fpt"})
        EXPECT_LT(files()[name].size(), before[name].size());

    table.clear();
    EXPECT_THAT(dbfRead(table.path()), IsEmpty());
    EXPECT_THAT(table.keys(Name), IsEmpty());
}

TEST_F(Tables, AnUnchangedValueIsNotWritten)
{
    Store store(folder.path());
    store.first.set(0, Notes, "text");
    const auto before = files();

    // The same text, a name that differs in trailing blanks alone, and a purge without removed
    // rows: none of them may touch a file.
    store.first.set(0, Notes, "text");
    store.first.set(0, Name, "start  ");
    store.second.purge();

    EXPECT_EQ(files(), before);
}

TEST_F(Tables, NothingOfAnAbandonedTransactionRemains)
{
    Store store(folder.path());
    const auto before = files();
    {
        auto outer = store.database.begin();
        store.first.set(0, Name, "renamed");
        {
            // Its commit lasts only if the outer transaction commits too, which it does not here.
            auto committed = store.database.begin();
            store.second.clear();
            store.second.append({"new", 1, "memo"});
            committed.commit();
        }
        {
            // Ends without a commit, so its row is undone at the closing brace, while the name set
            // by the outer transaction stays.
            auto abandoned = store.database.begin();
            store.first.append({"dropped", 2, "memo"});
            EXPECT_THAT(store.first.keys(Name), ElementsAre("dropped", "renamed"));
        }
        EXPECT_THAT(store.first.keys(Name), ElementsAre("renamed"));
        EXPECT_THAT([&] { store.first.set(0, Name, QString(31, 'x')); }, FailsNaming("first.dbf"));
    }
    EXPECT_EQ(files(), before);
    EXPECT_THAT(store.first.keys(Name), ElementsAre("start"));
    // The inner transaction that cleared this table did commit, yet the old row is back.
    EXPECT_EQ(store.second.record(0), (Record{"start", 0, ""}));
}

TEST_F(Tables, AFullDiskLeavesEveryTableAsItWas)
{
    // With 200 rows, a room of this file's size and 10 bytes more lets the journal and the first
    // table through, so that the failure names the second.
    writeTable(folder.filePath("second.dbf"), {fields, QList<Record>(200, {"row", 0, ""})});
    Store store(folder.path());
    const auto before = files();
    const auto change = [&] {
        auto transaction = store.database.begin();
        store.first.set(0, Notes, "memo");
        store.second.append({"new", 1, ""});
        transaction.commit();
    };

    // Full in the middle of the journal's entry, and in the middle of the last table's new row.
    for (const qsizetype room : {qsizetype(40), before["second.dbf"].size() + 10}) {
        {
            const FullDisk full(room);
            EXPECT_THAT(change, FailsNaming(room == 40 ? "first.dbf" : "second.dbf"));
        }
        EXPECT_EQ(files(), before);
        // The value that the open table gives must go back too, not just the files.
        EXPECT_EQ(store.first.value(0, Notes), "");
    }
    // With room again, the same Store carries out the same change: 200 rows and the new one make
    // 201.
    change();
    EXPECT_EQ(readTable(store.second.path()).records.size(), 201);
}

TEST_F(Tables, ReadOnlyFilesAreNamed)
{
    // Switches root to a user whom permissions bind, and back when the returned guard is
    // destroyed. The guard must be kept in a variable, or the switch would end at once. For an
    // ordinary user nothing changes, as permissions bind them anyway.
    const auto asAnotherUser = [] {
        constexpr uid_t nobody = 65534; // permissions do not bind root
        const bool dropped = geteuid() == 0 && seteuid(nobody) == 0;
        return qScopeGuard([dropped] { EXPECT_TRUE(!dropped || seteuid(0) == 0); });
    };
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    {
        Store store(folder.path());
        store.first.rows();
        QFile::setPermissions(store.first.path(), readOnly);
        const auto before = files();
        {
            const auto user = asAnotherUser();
            EXPECT_THAT([&] { store.first.set(0, Number, 1); }, FailsNaming("first.dbf"));
        }
        EXPECT_EQ(files(), before);
    }
    // Also with the lock of a process that was killed, which cannot be removed from such a folder. The
    // other user keeps root's group, which must be able to look into the folder to find the lock.
    for (const bool killedOwner : {false, true}) {
        if (killedOwner)
            writeFile(folder.filePath("lock"), {});
        QFile::setPermissions(folder.path(), readOnly | QFile::ReadGroup | QFile::ExeGroup);
        {
            const auto user = asAnotherUser();
            EXPECT_THAT([&] { Database{folder.path()}; },
                        FailsNaming(folder.path() + ": it cannot be written"));
        }
        // Lets the owner write again, for the lock file of the second round and the removal of the
        // folder.
        QFile::setPermissions(folder.path(), readOnly | QFile::WriteOwner);
    }
}

TEST_F(Tables, AMissingCutOrForeignTableIsNamedAndLeftAlone)
{
    const auto open = [&] { Store{folder.path()}; };
    // Opens the tables once before the snapshot, so that whole includes whatever opening itself
    // writes.
    open();
    const auto whole = files();

    for (const char *name : {"second.dbf", "second.fpt"}) {
        const QString path = folder.filePath(name);
        writeFile(path, whole[name].chopped(5));
        // Opening must fail without a repair: the cut file keeps its bytes, and below, a missing
        // file is not made anew.
        EXPECT_THAT(open, FailsNaming(path));
        EXPECT_EQ(readFile(path), whole[name].chopped(5));
        removeFile(path);
        EXPECT_THAT(open, FailsNaming(path));
        EXPECT_FALSE(QFile::exists(path));
        restore(whole);
    }
    // Keeps name and number but lacks the notes field, so the file is sound but not the table
    // asked for.
    writeTable(folder.filePath("first.dbf"), {fields.first(2), {}});
    EXPECT_THAT(open, FailsNaming("first.dbf"));
}

/// Runs Python with python3-dbf on the folder's tables, as a user may do while the program is closed.
void runDbf(const QString &folder, const QString &script)
{
    // The folder arrives as sys.argv[1]; changing to it lets the scripts name their tables without
    // a path.
    outputOf(python, {"-c", "import dbf, os, sys\nos.chdir(sys.argv[1])\n" + script, folder});
}

TEST_F(Tables, TablesThatAnotherWriterChangedOpenAndReadAsItLeftThem)
{
    // python3-dbf ends the memo file with the last memo's text, short of the block boundary.
    runDbf(folder.path(), R"(
table = dbf.Table("first.dbf", codepage="utf8")
with table:
    table.append(("added", 7, "a memo that dbf wrote"))
)");
    const QString memos = folder.filePath("first.fpt");
    // Makes sure that the memo file really ends inside a 64-byte block, or the test would miss the
    // case it is for.
    ASSERT_NE(QFileInfo(memos).size() % 64, 0);

    // A table that python3-dbf made leaves room after its fields, and may store a blank date as zeros.
    const Fields dated{Field::text("name", 10), Field::date("day"), Field::memo("notes")};
    runDbf(folder.path(), R"(
table = dbf.Table("dated.dbf", "name C(30); day D; notes M", dbf_type="fp", codepage="utf8")
with table:
    table.append(("dated", None, "Grüße 🎉"))
)");
    QByteArray datedBytes = readFile(folder.filePath("dated.dbf"));
    // The name field is 30 bytes wide and the day follows it, so the day starts 30 bytes after the
    // name does. The check for eight blanks confirms the place before zeros of the same length
    // replace them.
    const qsizetype day = datedBytes.indexOf("dated") + 30;
    ASSERT_EQ(datedBytes.mid(day, 8), QByteArray(8, ' '));
    writeFile(folder.filePath("dated.dbf"), datedBytes.replace(day, 8, "00000000"));

    {
        Store store(folder.path());
        Table &table = store.first;
        EXPECT_EQ(table.record(1), (Record{"added", 7, "a memo that dbf wrote"}));
        table.append({"ours", 8, "a memo that we wrote"});
        // Written after the appended memo, so this text takes the last block of the file, on which
        // the cuts further down rely.
        table.set(0, Notes, "another");
        EXPECT_EQ(QFileInfo(memos).size() % 64, 0);

        Table &other = store.database.open("dated", dated);
        EXPECT_EQ(other.record(0), (Record{"dated", QDate(), "Grüße 🎉"}));
        other.append({"later", QDate(2027, 5, 1), "next"});
        other.purge();
    }
    const auto notes = [](const QList<QVariantMap> &rows) {
        QStringList texts;
        for (const QVariantMap &row : rows)
            texts << row["notes"].toString();
        return texts;
    };
    EXPECT_THAT(notes(dbfRead(folder.filePath("first.dbf"))),
                ElementsAre("another", "a memo that dbf wrote", "a memo that we wrote"));
    EXPECT_THAT(notes(dbfRead(folder.filePath("dated.dbf"))), ElementsAre("Grüße 🎉", "next"));
    runDbf(folder.path(), R"(
for name in ["first.dbf", "dated.dbf"]:
    with dbf.Table(name, codepage="utf8") as table:
        assert len([row.notes for row in table]) == (3 if name == "first.dbf" else 2)
)");

    // Only a memo that runs past the end of its file has lost something.
    const QByteArray whole = readFile(memos);
    // Takes 54 of the last block's 64 bytes. Of the 10 left, 8 are the memo's header and 2 its
    // letters. The table still opens and its other memo reads; the cut one fails when it is read.
    writeFile(memos, whole.chopped(64 - 10)); // the last memo, "another", keeps two letters
    {
        Store store(folder.path());
        EXPECT_EQ(store.first.value(1, Notes), "a memo that dbf wrote");
        EXPECT_THAT([&] { store.first.value(0, Notes); }, FailsNaming(memos + ": it is damaged"));
    }
    // Without its last block the file ends where that memo should start, and now opening already
    // fails.
    writeFile(memos, whole.chopped(64));
    EXPECT_THAT([&] { Store{folder.path()}; }, FailsNaming(memos + ": it is damaged"));
}

TEST_F(Tables, OneOwnerAtATime)
{
    {
        const Database owner(folder.path());
        EXPECT_THAT([&] { Database{folder.path()}; }, FailsNaming("already running"));
    }
    writeFile(folder.filePath("lock"), {}); // of a process killed before it could sign it
    EXPECT_NO_THROW(Database{folder.path()});
}

TEST_F(Tables, AJournalEntryCountsOnlyWhenItIsWhole)
{
    // The tables before the change. Put back beside the change's journal entry, they look like the
    // work of a writer killed after the journal and before the tables.
    auto killed = files();
    QByteArray entry;
    {
        Store store(folder.path());
        store.first.set(0, Notes, "memo");
        // Taken while the Store is still open, before closing it can alter the journal.
        entry = files()["journal"];
    }
    // Has the same length with one letter changed, so it can be told from a whole entry by its
    // contents alone.
    const QByteArray garbled = QByteArray(entry).replace("memo", "mumo");
    for (const QByteArray &journal : {entry.first(3), entry.chopped(1), garbled, entry, entry + garbled}) {
        killed["journal"] = journal;
        // Puts the tables back as well, since opening them in the round before may have changed
        // them.
        restore(killed);
        EXPECT_EQ(Store(folder.path()).first.value(0, Notes), journal.startsWith(entry) ? "memo" : "");
    }
}

QString notesOf(int step)
{
    // Lengths vary with the step: step 7 gives an empty note, step 8 its digit 100 times, and step
    // 13 its two digits 600 times, or 1200 characters.
    return QString::number(step).repeated(step % 7 * 100);
}

/// Step n notes its number in the first table and replaces the second's row. Reports each step that it
/// commits.
[[noreturn]] void writeUntilKilled(const QString &folder, int reports)
try {
    Store store(folder);
    // Goes on from the last step that the files hold, so the numbers keep rising from one writer
    // to the next.
    for (int step = store.first.value(0, Number).toInt() + 1;; ++step) {
        auto transaction = store.database.begin();
        store.first.set(0, Number, step);
        store.first.set(0, Notes, notesOf(step));
        // With the append that follows, the table holds exactly one row after each step.
        store.second.remove(store.second.rows().first());
        store.second.append({"step", step, notesOf(step)});
        // Runs inside the transaction, so that a kill can also hit a purge.
        if (step % 5 == 0)
            store.database.purge();
        transaction.commit();
        // Comes after the commit, so a reported step is surely committed, while the last committed
        // one may go unreported.
        if (write(reports, &step, sizeof step) < 0)
            _exit(EXIT_FAILURE);
    }
} catch (...) {
    // Ends the child without exit handlers and without a return into its copy of the test, whose
    // fixture would remove the folder.
    _exit(EXIT_FAILURE);
}

TEST_F(Tables, AKilledWriterLeavesEachTransactionWholeOrAbsent)
{
    std::mt19937 random(1);
    int committed = 0;
    for (int round = 0; round < 300; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            writeUntilKilled(folder.path(), reports[1]);
        // While the parent held this end open, read would never see the end of the pipe, and the
        // loop that empties it would wait forever.
        close(reports[1]);

        // Mostly while it is at work, however slow the machine; sometimes while it starts.
        const auto nextReport = [&] { return read(reports[0], &committed, sizeof committed) > 0; };
        // Nine rounds in ten wait here until the writer has committed a step; the tenth may kill
        // it before it has opened the tables.
        if (round % 10 != 0)
            nextReport();
        usleep(random() % 3000);
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        // Reads what is left in the pipe, so that committed holds the last report.
        while (nextReport()) {}
        close(reports[0]);
        // A writer that met an error exits by itself instead of dying by the signal.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed in round " << round;

        Store store(folder.path());
        const int step = store.first.value(0, Number).toInt();
        // A writer killed between commit and report leaves one step more: after report 41, the
        // files may hold 41 or 42.
        ASSERT_THAT(step, testing::AnyOf(committed, committed + 1));
        ASSERT_EQ(store.first.value(0, Notes), notesOf(step));
        ASSERT_THAT(readTable(store.second.path()).records,
                    ElementsAre(ElementsAre(testing::_, step, notesOf(step))));
        // The next writer goes on from this step and may die before its first report, so this is
        // then the number to compare with.
        committed = step;
    }
}

} // namespace
} // namespace tovalin::test
