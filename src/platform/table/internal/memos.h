#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A memo file is a header and a run of equal blocks, whose size the header gives. A memo field holds the
// number of its text's first block.

namespace tovalin::dbf {

constexpr qsizetype memoHeaderSize = 512;

/// The ".fpt" file beside a table.
QString memoPath(const QString &tablePath);

QByteArray emptyMemoFile();
/// Throws unless `start` is the header of a memo file and the file reaches into each block that its header
/// counts. Other writers leave the last block short, ending the file with the last memo's text.
void checkMemoFile(QByteArrayView start, qint64 fileSize, const QString &path);

/// The text as it stands in the file, before the rest of its last block.
QByteArray encodeMemo(const QString &text);

/// What adding a memo to a memo file writes.
struct MemoAppend {
    qsizetype block;  ///< the memo's first, for its field
    QByteArray bytes; ///< for the end of the file: what fills the file's last block, then the memo's blocks
    QByteArray count; ///< for the start of the header: the blocks that the file then has
};
/// Puts the memo on the block boundary after the file's last block.
MemoAppend appendingMemo(QByteArrayView file, const QByteArray &memo);
/// Adds a memo to a memo file that is being built, and tells its block.
qsizetype appendMemo(QByteArray &file, const QByteArray &memo);
/// The first block at which the file holds the memo already.
std::optional<qsizetype> findMemo(QByteArrayView file, const QByteArray &memo);

/// The bytes of the memo at `block` of an ".fpt" file. Throws if they do not lie within it.
QByteArrayView fptMemo(QByteArrayView file, qint64 block, const QString &path);
/// The same for a ".dbt" file.
QByteArrayView dbtMemo(QByteArrayView file, qint64 block, const QString &path);

} // namespace tovalin::dbf
