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
constexpr QByteArrayView dbtCountedKind("\xFF\xFF\x08\x00", 4);

QByteArrayView slice(QByteArrayView file, qint64 offset, qint64 size, const QString &path)
{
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
    QByteArray bytes = encodeMemoFileSize(memoHeaderSize).leftJustified(memoHeaderSize, '\0');
    qToBigEndian<quint16>(memoBlockSize, bytes.data() + fptBlockSizeOffset);
    return bytes;
}

void checkMemoFile(QByteArrayView start, qint64 fileSize, const QString &path)
{
    if (start.size() < memoHeaderSize
        || qFromBigEndian<quint16>(start.data() + fptBlockSizeOffset) != memoBlockSize)
        throw damaged(path, "it is not a memo file");
    if (qFromBigEndian<quint32>(start.data()) * memoBlockSize != fileSize)
        throw damaged(path, "it is not of the size that its header gives");
}

QByteArray encodeMemo(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray bytes(prefixSize, '\0');
    qToBigEndian(fptTextKind, bytes.data());
    qToBigEndian(quint32(utf8.size()), bytes.data() + lengthOffset);
    bytes += utf8;
    const qsizetype blocks = (bytes.size() + memoBlockSize - 1) / memoBlockSize;
    return bytes.leftJustified(blocks * memoBlockSize, '\0');
}

QByteArray encodeMemoFileSize(qsizetype size)
{
    QByteArray bytes(sizeof(quint32), '\0');
    qToBigEndian(quint32(size / memoBlockSize), bytes.data());
    return bytes;
}

qsizetype appendMemo(QByteArray &file, const QByteArray &blocks)
{
    const qsizetype offset = file.size();
    file += blocks;
    std::ranges::copy(encodeMemoFileSize(file.size()), file.begin());
    return offset;
}

QByteArrayView fptMemo(QByteArrayView file, qint64 block, const QString &path)
{
    const QByteArrayView header = slice(file, 0, memoHeaderSize, path);
    const qint64 offset = block * qFromBigEndian<quint16>(header.data() + fptBlockSizeOffset);
    const QByteArrayView prefix = slice(file, offset, prefixSize, path);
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
        return slice(file, counted + prefixSize, length - prefixSize, path);
    }

    // ...the earlier one ends each with a mark.
    const qint64 offset = block * dbtPlainBlockSize;
    return slice(file, offset, file.indexOf(endMark, offset) - offset, path);
}

} // namespace tovalin::dbf
