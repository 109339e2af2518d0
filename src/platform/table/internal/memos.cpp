/*
 * Builds, grows and reads memo files as byte arrays in memory; nothing here opens a file. A writer
 * encodes a text with encodeMemo, then either takes the plan that appendingMemo makes and writes
 * it itself, or lets appendMemo carry it out on an array. Numbers in an ".fpt" file are
 * big-endian, those read from a ".dbt" little-endian. The readers return views into the caller's
 * bytes, so those bytes must outlive the result.
 */
#include "platform/table/internal/memos.h"

#include "platform/table/internal/header.h"

#include <QFileInfo>
#include <QtEndian>

#include <algorithm>

namespace tovalin::dbf {

namespace {

constexpr qsizetype fptBlockSizeOffset = 6;
constexpr qsizetype dbtBlockSizeOffset = 20;
constexpr qsizetype dbtPlainBlockSize = 512;

// What stands before a memo's text: its kind, then its length.
constexpr qsizetype prefixSize = 8;
constexpr qsizetype lengthOffset = 4;
constexpr quint32 fptTextKind = 1;
// The length is spelled out because the last byte is zero, where a view of the bare literal would
// end.
constexpr QByteArrayView dbtCountedKind("\xFF\xFF\x08\x00", 4);

constexpr quint16 ourBlockSize = 64;

qsizetype blockSize(QByteArrayView header)
{
    return qFromBigEndian<quint16>(header.data() + fptBlockSizeOffset);
}

/// How many blocks reach into the first `size` bytes: the last may be short.
qsizetype blocksReached(qint64 size, qsizetype blockSize)
{
    return (size + blockSize - 1) / blockSize;
}

QByteArray blockCount(qsizetype size, qsizetype blockSize)
{
    QByteArray bytes(sizeof(quint32), '\0');
    qToBigEndian(quint32(size / blockSize), bytes.data());
    return bytes;
}

QByteArrayView slice(QByteArrayView file, qint64 offset, qint64 size, const QString &path)
{
    // In dbtMemo a missing end mark or a length shorter than the prefix gives a negative size,
    // which ends here as damage.
    if (offset < 0 || size < 0 || offset + size > file.size())
        throw damaged(path, "a memo is cut off");
    return file.sliced(offset, size);
}

} // namespace

QString memoPath(const QString &tablePath)
{
    const QFileInfo table(tablePath);
    return table.path() + '/' + table.completeBaseName() + ".fpt";
}

QByteArray emptyMemoFile()
{
    QByteArray bytes(memoHeaderSize, '\0');
    qToBigEndian<quint16>(ourBlockSize, bytes.data() + fptBlockSizeOffset);
    // The count includes the header: 512 / 64 gives 8, which is also the block that the first memo
    // will get.
    std::ranges::copy(blockCount(bytes.size(), ourBlockSize), bytes.begin());
    return bytes;
}

void checkMemoFile(QByteArrayView start, qint64 fileSize, const QString &path)
{
    // The length is tested first because blockSize reads inside the header. A block size of 0
    // would be a divisor below.
    if (start.size() < memoHeaderSize || blockSize(start) == 0)
        throw damaged(path, "it is not a memo file");
    // With 64-byte blocks and a count of 10, a file of 577 bytes passes and one of 576 does not.
    if (qFromBigEndian<quint32>(start.data()) > blocksReached(fileSize, blockSize(start)))
        throw damaged(path, "it is not of the size that its header gives");
}

QByteArray encodeMemo(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray bytes(prefixSize, '\0');
    qToBigEndian(fptTextKind, bytes.data());
    qToBigEndian(quint32(utf8.size()), bytes.data() + lengthOffset);
    return bytes + utf8;
}

// For a 600-byte file with 64-byte blocks and an 11-byte memo, block is 10 and the end is 704. The
// bytes are 40 zeros, the memo and 53 more zeros, and the count is 11.
MemoAppend appendingMemo(QByteArrayView file, const QByteArray &memo)
{
    const qsizetype size = blockSize(file);
    const qsizetype block = blocksReached(file.size(), size);
    const qsizetype end = (block + blocksReached(memo.size(), size)) * size;
    QByteArray bytes = QByteArray(block * size - file.size(), '\0') + memo;
    return {block, bytes.leftJustified(end - file.size(), '\0'), blockCount(end, size)};
}

qsizetype appendMemo(QByteArray &file, const QByteArray &memo)
{
    const MemoAppend append = appendingMemo(file, memo);
    file += append.bytes;
    std::ranges::copy(append.count, file.begin());
    return append.block;
}

std::optional<qsizetype> findMemo(QByteArrayView file, const QByteArray &memo)
{
    const qsizetype size = blockSize(file);
    for (qsizetype block = blocksReached(memoHeaderSize, size); block * size < file.size(); ++block) {
        // An encoded memo begins with its length, so a search for "ab" does not stop at a stored
        // "abc".
        if (file.sliced(block * size).startsWith(memo))
            return block;
    }
    return std::nullopt;
}

QByteArrayView fptMemo(QByteArrayView file, qint64 block, const QString &path)
{
    const QByteArrayView header = slice(file, 0, memoHeaderSize, path);
    const qint64 offset = block * blockSize(header);
    const QByteArrayView prefix = slice(file, offset, prefixSize, path);
    // Block 0 points into the header and is refused, as is any block if the block size is 0.
    if (offset < memoHeaderSize || qFromBigEndian<quint32>(prefix.data()) != fptTextKind)
        throw damaged(path, "a memo is not where its row says");
    return slice(file, offset + prefixSize, qFromBigEndian<quint32>(prefix.data() + lengthOffset), path);
}

QByteArrayView dbtMemo(QByteArrayView file, qint64 block, const QString &path)
{
    const QByteArrayView header = slice(file, 0, memoHeaderSize, path);

    // The later form of the file names its block size and counts each text...
    const qint64 counted = block * qFromLittleEndian<quint16>(header.data() + dbtBlockSizeOffset);
    if (counted >= memoHeaderSize && counted < file.size()
        && file.sliced(counted).startsWith(dbtCountedKind)) {
        const QByteArrayView prefix = slice(file, counted, prefixSize, path);
        const qint64 length = qFromLittleEndian<quint32>(prefix.data() + lengthOffset);
        // The stored length includes the prefix here, unlike in fptMemo.
        return slice(file, counted + prefixSize, length - prefixSize, path);
    }

    // ...the earlier one ends each with a mark.
    const qint64 offset = block * dbtPlainBlockSize;
    return slice(file, offset, file.indexOf(endMark, offset) - offset, path);
}

} // namespace tovalin::dbf
