/*
 * Writes tables, reads them back through readTable, readLegacyTable and an outside reader, then
 * breaks the files to see how reading fails. A table is two files, the rows at path and the memos
 * beside them, and a failure has to name the one at fault. everyType supplies rows that several
 * tests share. damageEverywhere spoils a file step by step and puts it back at the end, so further
 * checks can run on the same folder.
 */
#include "platform/table/tablefile.h"

#include "platform/core/files.h"
#include "support/dbfread.h"
#include "support/fulldisk.h"
#include "support/matchers.h"
#include "support/programs.h"

#include <QDate>
#include <QTemporaryDir>

namespace tovalin::test {
namespace {

using testing::ElementsAre;

const QString longMemo = " two lines\r\nof «Grüße» 🎂 " + QString(3000, u'語');

// The values sit at the limits of their fields: four characters that need more than four bytes in
// UTF-8, -123 filling four places with its sign, 9999 as the largest count, a leap day, and a null
// date beside empty texts. The blank before the 0 must survive reading.
TableContents everyType()
{
    return {{Field::text("name", 4), Field::number("count", 4), Field::number("vpos", 10, 3),
             Field::date("day"), Field::logical("flag"), Field::memo("notes")},
            {{"日本語€", -123, 14062.5, QDate(2028, 2, 29), true, longMemo},
             {" 0", 0, 0.0, QDate(), false, ""},
             {"", 9999, -0.125, QDate(1900, 1, 1), false, "short"}}};
}

/// Reads the file cut off at, and garbled at, each of its first bytes. Only Errors may come of it.
void damageEverywhere(const QString &path, const std::function<void()> &read)
{
    const QByteArray whole = readFile(path);
    const auto put = [&](const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    for (qsizetype at = 0; at < std::min<qsizetype>(whole.size(), 700); ++at) {
        // Each offset gets two variants: only the bytes before it, then the full length with that
        // one byte set to FF. Replacing in a copy keeps whole intact for the next offset.
        for (const QByteArray &bytes : {whole.first(at), QByteArray(whole).replace(at, 1, "\xFF")}) {
            put(bytes);
            try {
                // A read that succeeds is fine too. An exception of another type escapes the catch
                // and fails the test.
                read();
            } catch (const Error &error) {
                // section drops the file name, so a message that names either the table or its
                // memo file passes.
                ASSERT_THAT(error.message(), HasText(path.section('/', 0, -2))) << at;
            }
        }
    }
    put(whole);
}

struct TableFile : testing::Test {
    QTemporaryDir folder;
    // folder has to be declared first, because path and memos are initialised from it.
    QString path = folder.filePath("things.dbf");
    QString memos = folder.filePath("things.fpt");
};

TEST_F(TableFile, EveryFieldTypeIsReadBackByUsAndByDbfread)
{
    writeTable(path, everyType());

    EXPECT_EQ(readTable(path), everyType());
    const auto row = [](const QVariantList &v) {
        return QVariantMap{{"name", v[0]}, {"count", v[1]}, {"vpos", v[2]},
                           {"day", v[3]},  {"flag", v[4]},  {"notes", v[5]}};
    };
    EXPECT_THAT(dbfRead(path), ElementsAre(row({"日本語€", -123, 14062.5, "2028-02-29", true, longMemo}),
                                           row({" 0", 0, 0, "", false, ""}),
                                           row({"", 9999, -0.125, "1900-01-01", false, "short"})));
}

TEST_F(TableFile, AFailedWriteLeavesTheOldTableWhole)
{
    writeTable(path, everyType());

    // The text is far longer than the four characters of name, and 10000 needs five digits where
    // count has four.
    for (const auto &[field, value] : {std::pair{0, QVariant("thirteen bytes")}, {1, 10000}}) {
        TableContents tooLong = everyType();
        tooLong.records[0][field] = value;
        EXPECT_THAT([&] { writeTable(path, tooLong); }, FailsNaming(tooLong.fields[field].name));
    }

    // There is room for the new memos, but not for the rows that go with them.
    const TableContents larger{everyType().fields, QList<Record>(2000, {"", 1, 1.0, QDate(), true, "other"})};
    {
        const FullDisk full(20'000);
        EXPECT_THAT([&] { writeTable(path, larger); }, FailsNaming(path));
    }
    EXPECT_EQ(readTable(path), everyType());
}

TEST_F(TableFile, RewritingTheSameMemosDoesNotGrowTheirFile)
{
    TableContents contents = everyType();
    writeTable(path, contents);
    const QByteArray before = readFile(memos);

    // The same memos now come in another order, yet their file must match byte for byte, so a
    // stored memo has to be reused wherever its row moves.
    contents.records.swapItemsAt(0, 2);
    writeTable(path, contents);

    EXPECT_EQ(readTable(path), contents);
    EXPECT_EQ(readFile(memos), before);
}

TEST_F(TableFile, ASmallForeignTableCannotSwellInMemory)
{
    writeTable(path,
               {{Field::memo("notes")}, QList<Record>(100, Record{longMemo})}); // one memo serves all rows
    EXPECT_THAT([&] { readLegacyTable(path); }, FailsNaming(memos));

    writeTable(path, {{Field::logical("flag"), Field::text("nothing", 0)}, {{true, ""}}});
    EXPECT_THAT([&] { readLegacyTable(path); }, FailsNaming(path));
}

TEST_F(TableFile, DamageIsNamedAndNeverCrashes)
{
    writeTable(path, everyType());
    const auto read = [&] { readTable(path); };
    damageEverywhere(path, read);
    damageEverywhere(memos, read);

    const QByteArray memoBytes = readFile(memos);
    writeFile(memos, memoBytes.first(1000));
    EXPECT_THAT(read, FailsNaming(memos));
    // 2147483647 with the high byte first, far more than the file holds.
    writeFile(memos, QByteArray(memoBytes).replace(516, 4, "\x7F\xFF\xFF\xFF")); // the first memo's length
    EXPECT_THAT(read, FailsNaming(memos));
    // The same 2147483647, low byte first. The memo file is still broken here, so the row count
    // has to be refused before the memos are.
    writeFile(path, readFile(path).replace(4, 4, "\xFF\xFF\xFF\x7F")); // the number of rows
    EXPECT_THAT(read, FailsNaming(path));
}

struct LegacyTable : TableFile, testing::WithParamInterface<const char *> {
};

TEST_P(LegacyTable, IsReadAsAnotherWriterMadeIt)
{
    const QString script = R"(
import dbf, os, sys
os.chdir(sys.argv[1])
table = dbf.Table("old.dbf", "calname C(30); mo N(2,0); da1 M", dbf_type=sys.argv[2], codepage="cp1252")
table.open(dbf.READ_WRITE)
for row in [("Zo\xeb", 3, "5 \u20ac \u201ccaf\xe9\u201d\r\n" + "x" * 900), ("Gone", 4, "gone"), ("Blank", 12, "")]:
    table.append(row)
dbf.delete(table[1])
table.close()
for name in os.listdir():
    if name != "old.dbf":
        os.rename(name, name.upper())
        print(name.upper())
)";
    // The script prints the memo file's new upper-case name. The reader must find it although the
    // table's own name stays in lower case.
    memos = folder.filePath(outputOf(python, {"-c", script, folder.path(), GetParam()}).trimmed());
    path = folder.filePath("old.dbf");

    const TableContents table = readLegacyTable(path);
    EXPECT_EQ(table.indexOf("da1"), 2);
    // The row marked as deleted, "Gone", is left out.
    EXPECT_THAT(table.records,
                ElementsAre(Record{"Zoë", 3, "5 € “café”\r\n" + QString(900, 'x')}, Record{"Blank", 12, ""}));

    const auto read = [&] { readLegacyTable(path); };
    damageEverywhere(path, read);
    damageEverywhere(memos, read);
    writeFile(memos, readFile(memos).first(800));
    EXPECT_THAT(read, FailsNaming(memos));
    // With no memo file to blame, the error names the table.
    removeFile(memos);
    EXPECT_THAT(read, FailsNaming(path));
}

INSTANTIATE_TEST_SUITE_P(MemoFormats, LegacyTable, testing::Values("db3", "fp", "vfp"));

} // namespace
} // namespace tovalin::test
