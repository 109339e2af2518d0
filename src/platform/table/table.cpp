/*
 * Serves one table from in-memory images of its files. Reads go through Files, whose decoder turns
 * image bytes into values; changes are encoded and written into the images through the journal,
 * inside a Transaction. Lookups by value use one index per field, built on first use and kept in
 * step by append, set and remove. An index is derived from the images, so a row's old key must be
 * taken out before a write and its new one added after it, and a rollback makes the indexes stale.
 */
#include "platform/table/table.h"

#include "platform/table/internal/journal.h"
#include "platform/table/internal/memos.h"
#include "platform/table/internal/values.h"

#include <algorithm>

namespace tovalin {

using namespace dbf;

namespace {

/// The first bytes of a file, and its size.
std::pair<QByteArray, qint64> peek(const QString &path, qint64 count)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error::file("read", path, file.errorString());
    return {file.read(count), file.size()};
}

QString indexKey(const QVariant &value)
{
    // Numbers are compared by their text too: the int 2 and the double 2.0 both give "2".
    return value.toString().trimmed();
}

} // namespace

/// A table's two files, and the way between their bytes and values.
struct Table::Files {
    // Both callbacks capture this, so a Files must stay at one address; Table holds it by pointer.
    // The header starts as the expected fields, which check() compares with the file before the
    // file's own header replaces it.
    Files(Journal &journal, const QString &path, const Fields &fields)
        : header(fields)
        , table(path)
        , memos(memoPath(path))
        , decoder{path, [this](qint64 block) { return fptMemo(memos.bytes(), block, memos.path()); }}
        , encoder{path, [this, &journal](const QByteArray &memo) { return storeMemo(journal, memo); }}
    {
        const auto [start, size] = peek(path, Header::maxSize);
        header = check(start, size);
        if (header.hasMemos()) {
            const auto [memoStart, memoSize] = peek(memos.path(), memoHeaderSize);
            checkMemoFile(memoStart, memoSize, memos.path());
        }
    }

    /// The file's own header, which may leave room after the fields' descriptions, as other writers do.
    Header check(QByteArrayView start, qint64 size) const
    {
        Header found = Header::parse(start, size, table.path());
        if (found.fields() != header.fields())
            throw damaged(table.path(), "it has other fields than it should");
        return found;
    }

    // Row access has to come through here, because the first call refreshes the header that
    // offsets are computed from. If the check throws, `checked` stays false and the next call
    // checks again.
    const QByteArray &bytes()
    {
        const QByteArray &image = table.bytes();
        if (!checked)
            header = check(image, image.size());
        checked = true;
        return image;
    }

    int count() { return Header::recordCount(bytes()); }

    // Needs an open transaction, as it writes to the journal. The plan is complete before the
    // first write changes the image that `file` refers to.
    qsizetype storeMemo(Journal &journal, const QByteArray &memo)
    {
        const QByteArray &file = memos.bytes();
        checkMemoFile(file, file.size(), memos.path());
        const MemoAppend append = appendingMemo(file, memo);
        journal.write(memos, file.size(), append.bytes);
        journal.write(memos, 0, append.count);
        return append.block;
    }

    Header header;
    FileImage table;
    FileImage memos;
    Decoder decoder;
    Encoder encoder;
    bool checked = false; ///< the image, that is: the file may have changed between opening and loading
};

Table::Table(Journal &journal, const QString &path, const Fields &fields)
    : m_journal(journal)
    , m_files(std::make_unique<Files>(journal, path, fields))
{
}

Table::~Table() = default;

QString Table::path() const
{
    return m_files->table.path();
}

Transaction Table::begin()
{
    return Transaction(m_journal);
}

QList<int> Table::rows()
{
    QList<int> rows;
    for (int row = 0, count = m_files->count(); row < count; ++row) {
        if (contains(row))
            rows.append(row);
    }
    return rows;
}

bool Table::contains(int row)
{
    if (row < 0 || row >= m_files->count())
        return false;
    const char mark = m_files->bytes()[m_files->header.recordOffset(row)];
    // Only the two known marks are accepted, so a shifted or overwritten row is reported instead
    // of being taken for live or deleted.
    if (mark != liveMark && mark != deletedMark)
        throw damaged(path(), QString("row %1 is garbled").arg(row + 1));
    return mark == liveMark;
}

QList<int> Table::find(int field, const QVariant &value)
{
    // A value that no row has gives an empty list. The result is a copy, so later changes to the
    // index do not reach it.
    return index(field).value(indexKey(value));
}

QStringList Table::keys(int field)
{
    return index(field).keys();
}

Record Table::record(int row)
{
    Record record(m_files->header.fields().size());
    for (int field = 0; field < record.size(); ++field)
        record[field] = value(row, field);
    return record;
}

QVariant Table::value(int row, int field)
{
    return m_files->decoder.value(m_files->header, m_files->bytes(), row, field);
}

int Table::append(const Record &record)
{
    auto transaction = begin();
    const Header &header = m_files->header;
    // Deleted rows are counted too, so a new row never takes over the position of a deleted one.
    const int row = m_files->count();
    // Encoding may already write memos, so it has to follow begin(); if it throws, they are undone
    // with the rest.
    const QByteArray bytes = m_files->encoder.record(header.fields(), record);
    // The record starts where the rows ended, over the old end mark, and brings a new mark along.
    m_journal.write(m_files->table, header.recordOffset(row), bytes + endMark);
    m_journal.write(m_files->table, Header::countOffset, Header::encodeCount(row + 1));
    addToIndexes(row);
    transaction.commit();
    return row;
}

void Table::set(int row, int field, const QVariant &newValue)
{
    Q_ASSERT(contains(row));
    if (value(row, field) == newValue)
        return;

    auto transaction = begin();
    const Header &header = m_files->header;
    const qsizetype offset = header.valueOffset(row, field);
    const QByteArray bytes = m_files->encoder.value(header.fields()[field], newValue);
    // Different values can be stored alike: a text with and without trailing blanks.
    if (bytes != m_files->bytes().mid(offset, bytes.size())) {
        // The old key is found by reading the stored value, so this must run before the write, and
        // addToIndexes after it.
        removeFromIndexes(row);
        m_journal.write(m_files->table, offset, bytes);
        addToIndexes(row);
    }
    transaction.commit();
}

void Table::remove(int row)
{
    // A second removal stops here; removeFromIndexes would look for a row that is no longer in the
    // indexes.
    if (!contains(row))
        return;
    auto transaction = begin();
    removeFromIndexes(row);
    m_journal.write(m_files->table, m_files->header.recordOffset(row), QByteArray(1, deletedMark));
    transaction.commit();
}

void Table::clear()
{
    replaceRecords({});
}

void Table::purge()
{
    QList<Record> records;
    // The rows are decoded into memory before replaceRecords changes either image.
    for (int row : rows())
        records.append(record(row));
    replaceRecords(records);
}

void Table::replaceRecords(const QList<Record> &records)
{
    QByteArray memos = emptyMemoFile();
    // This encoder collects memos in a new array, while the one in Files would append them to the
    // present memo file.
    const Encoder encoder{path(), [&](const QByteArray &memo) { return appendMemo(memos, memo); }};

    auto transaction = begin();
    m_indexes.clear();
    // Encoding the table is what fills `memos`, so the memo file has to be replaced after it. One
    // transaction covers both, since the new block numbers fit only the new memo file.
    m_journal.replace(m_files->table, encoder.table(m_files->header, records));
    if (m_files->header.hasMemos())
        m_journal.replace(m_files->memos, memos);
    transaction.commit();
}

/// The indexes built so far, unless a rollback has made them stale.
std::map<int, Table::Index> &Table::indexes()
{
    // exchange stores the current count and returns the one seen before. With 2 seen and 3 now,
    // the indexes are dropped once; the next call compares 3 with 3 and keeps them.
    if (std::exchange(m_rollbacksSeen, m_journal.rollbacks()) != m_journal.rollbacks())
        m_indexes.clear();
    return m_indexes;
}

const Table::Index &Table::index(int field)
{
    if (!indexes().contains(field)) {
        Index index;
        // rows() ascends, so each list starts out sorted, as the binary searches below require.
        for (int row : rows())
            index[indexKey(value(row, field))].append(row);
        m_indexes[field] = index;
    }
    return m_indexes[field];
}

void Table::addToIndexes(int row)
{
    for (auto &[field, index] : indexes()) {
        QList<int> &rows = index[indexKey(value(row, field))];
        // Inserting 3 into {1, 5} gives {1, 3, 5}. set() can bring back a low row, so adding at
        // the end would not do.
        rows.insert(std::ranges::lower_bound(std::as_const(rows), row), row);
    }
}

void Table::removeFromIndexes(int row)
{
    for (auto &[field, index] : indexes()) {
        // The row must be live and its stored value unchanged since it was indexed; otherwise the
        // entry or the row is not found.
        const auto entry = index.find(indexKey(value(row, field)));
        entry->erase(std::ranges::lower_bound(std::as_const(*entry), row));
        // An empty entry would make keys() list a value that no row has.
        if (entry->isEmpty())
            index.erase(entry);
    }
}

} // namespace tovalin
