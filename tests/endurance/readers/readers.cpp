/*
 * Gives each reader of possibly damaged files one common form: a function that takes raw bytes,
 * and another that makes sound inputs to start from. Most readers want files, so their input is
 * first put under a fixed name in one scratch folder, where the next input overwrites it.
 * Reader::accepts() turns an Error into false and lets everything else through to the caller.
 */
#include "readers.h"

#include "common/data/rows/dates.h"
#include "dates/imports.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/report/expression.h"
#include "platform/report/pageimage.h"
#include "platform/report/sheet.h"
#include "platform/table/internal/journal.h"
#include "platform/table/table.h"
#include "platform/table/tablefile.h"

#include <QImage>
#include <QTemporaryDir>

namespace tovalin::test {

namespace {

// Made on first use and removed as the process ends, so all inputs of a run share it.
const QTemporaryDir &scratch()
{
    static const QTemporaryDir folder;
    return folder;
}

/// Unlike writeFile(), this does not wait for the disk.
QString put(const QString &name, const QByteArray &bytes)
{
    QFile file(scratch().filePath(name));
    // ReadWrite does not truncate, so resize() cuts off what a longer input left behind: after 900
    // bytes, an input of 300 would otherwise keep 600 old ones. A failure here is not the
    // reader's, and ends the process instead of passing for a refusal.
    if (!file.open(QIODevice::ReadWrite) || file.write(bytes) != bytes.size() || !file.resize(bytes.size()))
        qFatal("Cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

struct TableFiles {
    QByteArray table;
    QByteArray memos;
};

// The folder goes when the function returns; only the bytes of the two files live on.
TableFiles filesOf(const TableContents &contents)
{
    const QTemporaryDir folder;
    writeTable(folder.filePath("seed.dbf"), contents);
    return {readFile(folder.filePath("seed.dbf")), readFile(folder.filePath("seed.fpt"))};
}

// Our own tables and memos

const Fields everyType{Field::text("name", 4), Field::number("count", 3), Field::number("price", 6, 2),
                       Field::date("day"),     Field::logical("done"),    Field::memo("note")};

// The rows cover the edges of each type: an accented and an empty text, a negative number and the
// largest that three digits hold, a leap day and no day, and a memo of 150 characters. "Zoë"
// stands in two rows, so the search in readOurs() has more than one to change.
const TableFiles &soundFiles()
{
    static const TableFiles files =
        filesOf({everyType,
                 {{"Zoë", -12, 1.5, QDate(2028, 2, 29), true, "Two\nlines"},
                  {"", 0, 0.0, QDate(), false, ""},
                  {"Zoë", 999, 0.25, QDate(2027, 1, 1), false, QString("long ").repeated(30)}}});
    return files;
}

/// In both ways: whole, and as a table of a database, which is also changed.
void readOurs(const TableFiles &files)
{
    put("ours.fpt", files.memos);
    const QString path = put("ours.dbf", files.table);
    try {
        // Built after the scratch folder, which put() has already called for, and so destroyed
        // before that folder is removed.
        static Journal journal(scratch().path());
        Table table(journal, path, everyType);
        // Has to stay in scope for the changes below. No commit follows them.
        const auto neverCommitted = table.begin();
        for (int row : table.find(0, "Zoë"))
            table.set(row, 0, "Max");
        table.append({"New", 1, 1.0, QDate(), true, "note"});
        table.remove(0);
        table.purge();
    } catch (const Error &) {
        // The other way takes any fields.
    }
    // Outside the try block, so an Error from this way does reach accepts().
    readTable(path);
}

// The earlier product's day texts: the table, this mark, and the memo file

const QByteArray memoMark = "<memos>";

void readLegacy(const QByteArray &input, const QString &memoFile)
{
    const qsizetype mark = input.indexOf(memoMark);
    put("cdata.dbf", input.left(mark));
    const QString memos = put(memoFile, input.mid(mark + memoMark.size()));
    // Runs on an Error too. The "fpt" and "dbt" readers share this folder and cdata.dbf, and a
    // memo file left by one would lie beside the other's next table.
    const auto leaveNoOtherForm = qScopeGuard([&] { removeFile(memos); });
    readLegacyDayTexts(scratch().path());
}

/// Its one memo lies in block 8.
TableFiles dayTextFiles()
{
    const FieldMap row = DayTexts::schema.describe({.project = "Family", .month = 3, .days = {"Birthday"}});
    return filesOf({row.fields(), {row.record()}});
}

QByteArrayList fptSeeds()
{
    const TableFiles files = dayTextFiles();
    return {files.table + memoMark + files.memos};
}

QByteArrayList dbtSeeds()
{
    // The row points to block 8, so the memo has to start there: at byte 8 * 512 = 4096 in this
    // form, and at 8 * 64 = 512 in the next.
    const QByteArray endMarked = QByteArray(8 * 512, '\0') + "Caf\xE9\x1A\x1A";
    QByteArray counted = QByteArray(8 * 64, '\0') + QByteArray::fromHex("ffff08000c000000") + "Caf\xE9";
    counted[20] = 64; // the block size
    const QByteArray table = dayTextFiles().table + memoMark;
    return {table + endMarked, table + counted};
}

// Layouts and expressions

PageValues pageValues()
{
    // Drawn once, however many pages are painted. The locator below knows only the name "photo"
    // and answers any other with an empty path.
    static const QString picture = [] {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(scratch().filePath("photo.png"));
        return scratch().filePath("photo.png");
    }();

    PageValues values;
    values.set("startyear", 2027);
    values.set("pickedmonth", "May");
    values.setArray("jan", {"", "1", "2"});
    values.setRow("ccard", {{"headertext", "Happy birthday, dear Zoë"}, {"it_img1", "photo"}});
    values.setPictureLocator([](const QString &name) { return name == "photo" ? picture : QString(); });
    return values;
}

void evaluate(const QByteArray &input)
{
    // Parsed once, then evaluated both as a condition and as text, as a result may suit one and
    // not the other.
    const Expression expression(QString::fromUtf8(input));
    expression.isTrue(pageValues());
    expression.text(pageValues());
}

QByteArrayList expressionSeeds()
{
    return {monthAndYearExpression.toUtf8(), R"(not (jan[2] = "1" or jan[1] <> "a ""b""") and 12)",
            "exists(ccard.it_img1)"};
}

/// A layout that is read has to be fit for painting too.
void paintLayout(const QByteArray &input)
{
    renderPage({readLayout(put("page.layout", input)), pageValues()}, {120, 120});
}

QByteArrayList layoutSeeds()
{
    using enum ObjectType;
    const QRectF box(5000, 5000, 30000, 20000);
    const QList<LayoutObject> objects{
        {.objtype = Label, .expr = R"("Notes")", .box = box, .fontface = "Arial", .fontsize = 14},
        {.objtype = Field, .expr = "ccard.headertext", .box = box, .platewhen = "1", .rotation = 10},
        {.objtype = Line, .box = box, .printwhen = "jan[2]"},
        {.objtype = Rectangle, .box = box, .outlined = true, .radius = 900, .opacity = 0.5},
        {.objtype = Picture, .expr = "ccard.it_img1", .box = box},
    };

    QByteArrayList seeds;
    // Each object gets a layout of its own, so an Error over one kind does not keep the others
    // from being read and painted.
    for (const LayoutObject &object : objects) {
        writeLayout(scratch().filePath("seed.layout"), {.size = {70000, 50000}, .objects = {object}});
        seeds << readFile(scratch().filePath("seed.layout"));
    }
    return seeds;
}

// myimport.csv

void readDateLines(const QByteArray &input)
{
    // A line that is returned must have a valid date. Breaking that rule ends the process, since
    // an Error would count as a proper refusal.
    for (const ImportedDate &line : parseDateLines(input)) {
        if (!line.date.isValid())
            qFatal("A line without a day would be imported");
    }
}

QByteArrayList dateLineSeeds()
{
    // Between them the seeds have all three line endings, a byte order mark, UTF-8 and single-byte
    // accents, doubled quotes and a quote left open. The literal is split after the mark because
    // the digits that follow would otherwise be read as part of the hex escape.
    return {"01/31/2006,Birthday\r\n_2/29/2028_, _Tea, then cake_ ,more\nno date\n",
            "\xEF\xBB\xBF"
            "12/24/2027,Zo\xC3\xAB\r",
            "7/4/1999,Caf\xE9", "04/14/2027,\"Fireworks, \"\"bonfire\"\"\"\n04/15/2027,\"open, unclosed\n"};
}

// For "table" and "memo" just one of the two files is damaged and the other stays sound, so the
// reader can get as far as the damage.
const Reader readers[] = {
    {"table",
     [](const QByteArray &input) {
         readOurs({input, soundFiles().memos});
     },
     [] { return QByteArrayList{soundFiles().table}; }},
    {"memo",
     [](const QByteArray &input) {
         readOurs({soundFiles().table, input});
     },
     [] { return QByteArrayList{soundFiles().memos}; }},
    {"fpt", [](const QByteArray &input) { readLegacy(input, "cdata.fpt"); }, fptSeeds},
    {"dbt", [](const QByteArray &input) { readLegacy(input, "CDATA.DBT"); }, dbtSeeds},
    {"layout", paintLayout, layoutSeeds},
    {"expression", evaluate, expressionSeeds},
    {"csv", readDateLines, dateLineSeeds},
};

} // namespace

// The span points into a static array, so it stays valid as long as the program runs.
std::span<const Reader> Reader::all()
{
    return readers;
}

bool Reader::accepts(const QByteArray &input) const
{
    try {
        read(input);
        return true;
    } catch (const Error &) {
        return false;
    }
}

} // namespace tovalin::test
