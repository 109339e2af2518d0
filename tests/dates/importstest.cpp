/*
 * Tests how dates come in from outside: as text lines, from a CSV file and from an older program's
 * table. The first test hands bytes straight to the parser. The others click an import button in
 * the open date editor, then compare messages and the texts stored once the editor has closed. A
 * Python script writes the old tables into a temporary folder, whose path is queued before the
 * click that asks for it.
 */
#include "dates/imports.h"

#include "dateeditortest.h"
#include "platform/core/files.h"
#include "support/programs.h"

#include <QDir>
#include <QTableView>

using namespace testing;

namespace tovalin::test {
namespace {

TEST(DateLines, AreReadAsTheirWritersMeantThem)
{
    // The literals break after \xbf and \x80 because a hex escape would swallow the digits that
    // follow. A quote closes a field when a comma or the line's end comes next, blanks aside:
    // "a"b, c keeps its quotes and is cut at the comma, giving "a"b. In the last case there is no
    // month 31, no February 30 and no leap day in 2023, and 1/2/06 has a two-digit year.
    const struct {
        QByteArray file;
        QStringList dates;
    } cases[] = {
        {"01/31/2006,Birthday,ignored\n2/9/2024, Zoë ", {"1/31 Birthday", "2/9 Zoë"}},
        {"\xef\xbb\xbf"
         "03/01/2006,Café\r\n03/02/2006,Tea\r\n",
         {"3/1 Café", "3/2 Tea"}},
        {"03/01/2006,\x80"
         "5 caf\xe9",
         {"3/1 €5 café"}},
        {"_04/01/2006_,_Tea, then snake_case_,more", {"4/1 Tea, then snake_case"}},
        {"04/03/2006,_open, unclosed\n04/04/2006,5\" tall, \"or so\"", {"4/3 _open", "4/4 5\" tall"}},
        {"04/14/2027,\"Fireworks, bonfire\"\n\"04/15/2027\" , \"The \"\"Old\"\" Mill\" ,more",
         {"4/14 Fireworks, bonfire", "4/15 The \"Old\" Mill"}},
        {"04/16/2027,\"\",more\n04/17/2027,\"a\"b, c\n04/18/2027,\"_x, y_\"",
         {"4/16 ", "4/17 \"a\"b", "4/18 _x, y_"}},
        {"04/20/2027,\"open, \"\"unclosed\n04/21/2027,\"Tea \"\" cake\"\",more",
         {"4/20 open, \"unclosed", "4/21 Tea \" cake\",more"}},
        {"05/01/2006\n05/02/2006,\n05/03/2006,__", {"5/1 ", "5/2 ", "5/3 "}},
        {"Date,Event\n\n31/01/2006,a\n02/30/2006,b\n02/29/2023,c\n1/2/06,d\n02/29/2024,Leap", {"2/29 Leap"}},
    };
    for (const auto &[file, expected] : cases) {
        QStringList dates;
        // A day without text still yields an entry, such as "5/1 " with its trailing blank.
        for (const auto &[date, text] : parseDateLines(file))
            dates << date.toString(u"M/d ") + text;
        EXPECT_EQ(dates, expected) << file.toStdString();
    }
}

using FileImport = DateEditorTest;

TEST_F(FileImport, OverwritesTheDaysThatTheFileNames)
{
    setText(3, 6, "To be emptied");
    edit(3, [&](QWidget &editor) {
        type(editor, "March 7", "Being typed");
        click(editor, "Import Dates from CSV File");
        EXPECT_THAT(desktop.takeMessageTexts(),
                    ElementsAre(AllOf(HasText("myimport.csv"), HasText(installation->folders().data()))));

        // The file empties March 6, leaves March 7 alone and names December 25 twice, where the
        // later line wins although its year is earlier.
        writeFile(installation->folders().data() + "/MyImport.csv",
                  "12/25/2025,Earlier\n03/05/1999,\"Dentist, at 9\"\n03/06/2008\n12/25/2024,Later\n");
        click(editor, "Import Dates from CSV File");
        EXPECT_EQ(textOf(editor, "March 5"), "Dentist, at 9");
        EXPECT_THAT(desktop.takeMessageTexts(), IsEmpty());
    });
    EXPECT_EQ(storedTexts(), (Texts{{"3/5", "Dentist, at 9"}, {"3/7", "Being typed"}, {"12/25", "Later"}}));
    // One row for each line of the file, the repeated day included.
    EXPECT_EQ(installation.rowsOnDisk("mydateimport").size(), 4);
}

/// The parameter is the table's dialect, and so the kind of its memo file.
class LegacyImport : public DateEditorTest, public WithParamInterface<const char *>
{
protected:
    void writeOldTable(int dayCount)
    {
        // The second row for month 3, whose name starts with a blank, has only da5, so da1 of the
        // first must not come through. table[3] is the Garden row of month 6; it is marked as
        // deleted but stays in the file. With 38 days, last is da38.
        constexpr auto script = R"(
import dbf, sys
days = "; ".join(f"da{day} M" for day in range(1, int(sys.argv[3]) + 1))
table = dbf.Table(sys.argv[1], "mo N(2,0); calname C(40); " + days, dbf_type=sys.argv[2], codepage="cp1252")
table.open(dbf.READ_WRITE)
last = "da" + sys.argv[3]
for name, month, texts in [("Garden", 3, {"da1": "Superseded"}), ("Garden Club", 4, {"da1": "Theirs"}),
                           ("garden", 5, {"da1": "Lower case"}), ("Garden", 6, {"da1": "Deleted"}),
                           (" Garden", 3, {"da5": "Caf\xe9\r\nat 5"}), ("Garden", 13, {last: "Back"}),
                           ("Garden", 14, {"da1": "No such page"})]:
    table.append({"calname": name, "mo": month, **texts})
dbf.delete(table[3])
table.close()
)";
        outputOf(python, {"-c", script, old.filePath("cdata.dbf"), GetParam(), QString::number(dayCount)});
    }

    QMap<QString, QByteArray> oldFiles()
    {
        QMap<QString, QByteArray> files;
        for (const QFileInfo &file : QDir(old.path()).entryInfoList(QDir::Files))
            files.insert(file.filePath(), readFile(file.filePath()));
        return files;
    }

    void importFromOldFolder(QWidget &editor)
    {
        desktop.paths << old.path();
        click(editor, "Import Dates from Mervane 5.0");
    }

    QTemporaryDir old;
};

TEST_P(LegacyImport, ReplacesTheMonthsOfTheProjectOfTheSameName)
{
    writeOldTable(38);
    const auto filesBefore = oldFiles();
    // March is replaced as a whole, so this day goes blank although no old row has a text for it.
    setText(3, 9, "Replaced by a blank");
    setText(4, 2, "Kept");

    edit(3, [&](QWidget &editor) {
        inModal([&] { importFromOldFolder(editor); }, "oldjunk",
                [](QWidget &view) {
                    // Seven rows, less Garden Club, the lower-case garden and the deleted one.
                    EXPECT_EQ(control<QTableView>(view, "rows").model()->rowCount(), 4);
                    screenshot(view, "oldjunk");
                });
        EXPECT_EQ(textOf(editor, "March 5"), "Café\nat 5");
    });
    EXPECT_EQ(storedTexts(), (Texts{{"3/5", "Café\r\nat 5"}, {"4/2", "Kept"}, {"13/38", "Back"}}));
    EXPECT_TRUE(oldFiles() == filesBefore);
}

TEST_P(LegacyImport, WhatCannotBeReadWholeChangesNothing)
{
    setText(3, 9, "Kept");
    edit(3, [&](QWidget &editor) {
        const auto expectRefusal = [&](const QString &reason) {
            importFromOldFolder(editor);
            EXPECT_THAT(desktop.takeMessageTexts(), ElementsAre(HasText(reason)));
        };
        click(editor, "Import Dates from Mervane 5.0"); // cancelled
        // Exactly one message is expected, so the cancelled click before it must have left none.
        expectRefusal("cdata.dbf");
        writeOldTable(37);
        expectRefusal("da38");

        writeOldTable(38);
        const auto files = oldFiles();
        // One file at a time is cut to two thirds, 900 bytes to 600 for instance, and then
        // restored, so that the refusal is due to the file it names.
        for (const auto &[path, bytes] : files.asKeyValueRange()) {
            writeFile(path, bytes.first(bytes.size() * 2 / 3));
            expectRefusal(path);
            writeFile(path, bytes);
        }
    });
    EXPECT_EQ(storedTexts(), (Texts{{"3/9", "Kept"}}));
}

INSTANTIATE_TEST_SUITE_P(MemoFormats, LegacyImport, Values("db3", "vfp"));

} // namespace
} // namespace tovalin::test
