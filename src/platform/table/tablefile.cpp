/*
 * Converts whole tables between files and TableContents, without a journal. Both readers load the
 * files, parse the header and share decode(); they differ in how they find memos and turn bytes
 * into text. writeTable encodes everything in memory first, which also settles the memo bytes, and
 * only then touches the disk.
 */
#include "platform/table/tablefile.h"

#include "platform/core/files.h"
#include "platform/table/internal/memos.h"
#include "platform/table/internal/values.h"
#include "platform/table/windows1252.h"

#include <QDir>

#include <algorithm>

namespace tovalin {

using namespace dbf;

namespace {

bool isKnown(Field::Type type)
{
    using enum Field::Type;
    return type == Text || type == Number || type == Date || type == Logical || type == Memo;
}

// `positions` leads from the kept fields back to those in the file: if the middle one of three is
// unknown, it is {0, 2} and each record has two values. Row numbers stay those of the file,
// deleted rows included, so errors name the stored row.
TableContents decode(const Header &header, const QByteArray &file, const Decoder &decoder)
{
    TableContents contents;
    QList<int> positions;
    for (int field = 0; field < header.fields().size(); ++field) {
        if (isKnown(header.fields()[field].type)) {
            positions.append(field);
            contents.fields.append(header.fields()[field]);
        }
    }
    for (int row = 0, count = Header::recordCount(file); row < count; ++row) {
        if (file[header.recordOffset(row)] == deletedMark)
            continue;
        Record &record = contents.records.emplaceBack();
        for (int field : std::as_const(positions))
            record.append(decoder.value(header, file, row, field));
    }
    return contents;
}

QString legacyMemoPath(const QString &tablePath)
{
    const QFileInfo table(tablePath);
    const QFileInfoList candidates = table.dir().entryInfoList({"*.fpt", "*.dbt"}, QDir::Files);
    for (const QFileInfo &candidate : candidates) {
        // Base names are compared without regard to case, so "ORDERS.FPT" belongs to "orders.dbf".
        // The first match in the listing wins.
        if (candidate.completeBaseName().compare(table.completeBaseName(), Qt::CaseInsensitive) == 0)
            return candidate.filePath();
    }
    throw Error::file("read", tablePath, "its memo file is missing");
}

/// The memos that the table on disk may still point to, or none if their file is missing or damaged.
QByteArray existingMemos(const QString &path)
{
    try {
        QByteArray memos = readFile(path);
        checkMemoFile(memos, memos.size(), path);
        return memos;
    } catch (const Error &) {
        return emptyMemoFile();
    }
}

void writeIfChanged(const QString &path, const QByteArray &bytes)
{
    // Comparing sizes first often saves reading the file. A missing file has size 0, and the bytes
    // passed here are never empty, so it is written without an attempt to read it.
    if (QFileInfo(path).size() != bytes.size() || readFile(path) != bytes)
        writeFile(path, bytes);
}

} // namespace

int TableContents::indexOf(const QString &field) const
{
    const auto found = std::ranges::find(fields, field, &Field::name);
    // The name must match in letter case as well; the first of several equal names is taken.
    return found == fields.end() ? -1 : int(found - fields.begin());
}

TableContents readTable(const QString &path)
{
    const QByteArray file = readFile(path);
    const Header header = Header::parse(file, file.size(), path);
    const QString memoFile = memoPath(path);
    const QByteArray memos = header.hasMemos() ? readFile(memoFile) : QByteArray();
    // The callback refers to locals, which is fine because decode() finishes with it before they
    // go.
    return decode(header, file, {path, [&](qint64 block) { return fptMemo(memos, block, memoFile); }});
}

void writeTable(const QString &path, const TableContents &contents)
{
    // Two files cannot be replaced in one step. So the memo file only grows, and is written first:
    // it serves the old table as well as the new one.
    const bool hasMemos = Header(contents.fields).hasMemos();
    QByteArray memos = hasMemos ? existingMemos(memoPath(path)) : QByteArray();
    const auto reuseOrAppend = [&](const QByteArray &memo) {
        const std::optional<qsizetype> found = findMemo(memos, memo);
        // Reusing a stored memo gives a rewritten table its old block numbers, so unchanged
        // contents can leave both files alone. Rows with equal texts come to share one block.
        return found ? *found : appendMemo(memos, memo);
    };

    // This must come before the memo file is written, as it adds the new memos to `memos`. A value
    // that does not fit throws here, before either file is touched.
    const QByteArray table = Encoder{path, reuseOrAppend}.table(Header(contents.fields), contents.records);
    if (hasMemos)
        writeIfChanged(memoPath(path), memos);
    writeIfChanged(path, table);
}

TableContents readLegacyTable(const QString &path)
{
    const QByteArray file = readFile(path);
    const Header header = Header::parse(file, file.size(), path);
    const QString memoFile = header.hasMemos() ? legacyMemoPath(path) : QString();
    const QByteArray memos = header.hasMemos() ? readFile(memoFile) : QByteArray();
    // The two formats differ in byte order and layout, and the suffix alone decides between them.
    const auto memoAt = memoFile.endsWith(".dbt", Qt::CaseInsensitive) ? dbtMemo : fptMemo;

    // Every memo has a place of its own. Rows that all claim one huge memo would exhaust the memory.
    qsizetype unclaimed = memos.size();
    const auto claim = [&](qint64 block) {
        const QByteArrayView memo = memoAt(memos, block, memoFile);
        // The budget runs across all rows: with a 1000-byte file and two rows claiming the same
        // 600 bytes, it falls to 400 and then to -200, which throws before the second text is
        // decoded.
        unclaimed -= memo.size();
        if (unclaimed < 0)
            throw damaged(memoFile, "its memos overlap");
        return memo;
    };
    return decode(header, file, {path, claim, fromWindows1252});
}

} // namespace tovalin
