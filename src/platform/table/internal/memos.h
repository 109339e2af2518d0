#pragma once

#include <QByteArray>
#include <QString>

// A memo file is a header and a run of equal blocks. A memo field holds the number of its text's first block.

namespace tovalin::dbf {

constexpr qsizetype memoHeaderSize = 512;
constexpr qsizetype memoBlockSize = 64;

/// The ".fpt" file beside a table.
QString memoPath(const QString &tablePath);

QByteArray emptyMemoFile();
/// Throws unless `start` is the header of one of our memo files and the file has all its blocks.
void checkMemoFile(QByteArrayView start, qint64 fileSize, const QString &path);

/// The text as whole blocks.
QByteArray encodeMemo(const QString &text);
/// The first bytes of the header of a memo file of that size.
QByteArray encodeMemoFileSize(qsizetype size);

/// Adds blocks to a memo file that is being built, and tells their offset.
qsizetype appendMemo(QByteArray &file, const QByteArray &blocks);

/// The bytes of the memo at `block` of an ".fpt" file. Throws if they do not lie within it.
QByteArrayView fptMemo(QByteArrayView file, qint64 block, const QString &path);
/// The same for a ".dbt" file.
QByteArrayView dbtMemo(QByteArrayView file, qint64 block, const QString &path);

} // namespace tovalin::dbf
