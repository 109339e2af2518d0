#pragma once

#include "platform/core/error.h"
#include "platform/table/field.h"

namespace tovalin::dbf {

constexpr char liveMark = ' ';
constexpr char deletedMark = '*';
constexpr char endMark = 0x1A;

Error damaged(const QString &path, const QString &reason);

/// The start of a table file: what its records hold and where they lie.
/// Each record begins with its live or deleted mark; the last one is followed by the end mark.
class Header
{
public:
    static constexpr qsizetype maxSize = 0xFFFF;
    static constexpr qsizetype countOffset = 4;

    explicit Header(const Fields &fields);

    /// Throws unless `start` is a sound header and a file of `fileSize` holds all the records it claims.
    static Header parse(QByteArrayView start, qint64 fileSize, const QString &path);

    /// Keeps the room that another writer left after the fields' descriptions.
    QByteArray encode(int recordCount) const;
    static QByteArray encodeCount(int recordCount);
    static int recordCount(QByteArrayView file);

    const Fields &fields() const { return m_fields; }
    bool hasMemos() const;

    qsizetype recordOffset(int row) const { return m_size + row * m_offsets.last(); }
    qsizetype valueOffset(int row, int field) const { return recordOffset(row) + m_offsets[field]; }

private:
    Fields m_fields;
    QList<qsizetype> m_offsets; ///< of each field in a record, then of the record's end
    qsizetype m_size;
};

} // namespace tovalin::dbf
