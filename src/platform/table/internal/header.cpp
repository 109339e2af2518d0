/*
 * Translates between the fields of a table and the bytes at the start of its file. The constructor
 * derives the layout of a record from the fields alone. parse() reads the fields, derives that
 * layout again and accepts the file only if the sizes it states agree. encode() writes the same
 * form back, with its numbers in little-endian order on every machine.
 */
#include "platform/table/internal/header.h"

#include <QtEndian>

#include <algorithm>

namespace tovalin::dbf {

namespace {

// A header is one block about the table, one block for each field, and the terminator.
constexpr qsizetype blockSize = 32;
constexpr char terminator = 0x0D;

constexpr qsizetype sizeOffset = 8;
constexpr qsizetype recordSizeOffset = 10;
constexpr char plainVersion = 0x03;
constexpr char memoVersion = '\xF5';
constexpr char updateDate[] = {100, 1, 1}; // fixed, so that equal tables are equal files

constexpr qsizetype maxNameLength = 10;
constexpr qsizetype typeOffset = 11;
constexpr qsizetype widthOffset = 16;
constexpr qsizetype decimalsOffset = 17;

Field parseField(QByteArrayView block)
{
    // The search stops at ten bytes, as a name of full length need not end in a zero. The widths
    // are read as unsigned, since 254 in a signed char would come out as -2.
    const auto nameLength = qstrnlen(block.data(), maxNameLength);
    return {QString::fromLatin1(block.first(nameLength)).toLower(), Field::Type(block[typeOffset]),
            quint8(block[widthOffset]), quint8(block[decimalsOffset])};
}

QByteArray encodeField(const Field &field)
{
    Q_ASSERT(field.name.size() <= maxNameLength);
    QByteArray block = field.name.toUpper().toLatin1().leftJustified(blockSize, '\0');
    block[typeOffset] = char(field.type);
    block[widthOffset] = char(field.width);
    block[decimalsOffset] = char(field.decimals);
    return block;
}

} // namespace

Error damaged(const QString &path, const QString &reason)
{
    return Error::file("read", path, "it is damaged (" + reason + ")");
}

// Holds one offset more than there are fields: widths of 10 and 4 give 1, 11 and 15, where 1 skips
// the mark and 15 is the size of a record. The header then takes 32 * 3 + 1 = 97 bytes.
Header::Header(const Fields &fields)
    : m_fields(fields)
    , m_offsets{sizeof liveMark}
    , m_size(blockSize * (1 + fields.size()) + qsizetype(sizeof terminator))
{
    for (const Field &field : fields)
        m_offsets.append(m_offsets.last() + field.width);
}

Header Header::parse(QByteArrayView start, qint64 fileSize, const QString &path)
{
    if (start.size() < blockSize)
        throw damaged(path, "it is not a table");
    const qsizetype size = qFromLittleEndian<quint16>(start.data() + sizeOffset);
    if (size > start.size())
        throw damaged(path, "its header is cut off");

    Fields fields;
    // The strict comparison leaves a byte beyond the last field, where the terminator is looked
    // for below.
    for (qsizetype at = blockSize; at + blockSize < size && start[at] != terminator; at += blockSize)
        fields.append(parseField(start.sliced(at, blockSize)));

    Header header(fields);
    const qsizetype recordSize = qFromLittleEndian<quint16>(start.data() + recordSizeOffset);
    // The test for no fields comes first, as min() must not be given an empty range.
    const bool fieldsFillRow = !fields.isEmpty() && header.m_offsets.last() == recordSize
                               && std::ranges::min(fields, {}, &Field::width).width > 0;
    if (!fieldsFillRow || start[header.m_size - 1] != terminator)
        throw damaged(path, "its header makes no sense");

    header.m_size = size; // other writers leave room after the terminator
    // After a header of 97 bytes, three records of 15 need a file of 142. The end mark behind them
    // is not demanded.
    if (recordCount(start) < 0 || header.recordOffset(recordCount(start)) > fileSize)
        throw damaged(path, "rows are cut off");
    return header;
}

QByteArray Header::encode(int recordCount) const
{
    QByteArray bytes(1, hasMemos() ? memoVersion : plainVersion);
    // The version and the date fill four bytes, so the count lands at countOffset.
    bytes += QByteArrayView(updateDate, sizeof updateDate);
    bytes += encodeCount(recordCount);
    bytes = bytes.leftJustified(blockSize, '\0');
    qToLittleEndian(quint16(m_size), bytes.data() + sizeOffset);
    qToLittleEndian(quint16(m_offsets.last()), bytes.data() + recordSizeOffset);
    for (const Field &field : m_fields)
        bytes += encodeField(field);
    return (bytes + terminator).leftJustified(m_size, '\0');
}

QByteArray Header::encodeCount(int recordCount)
{
    QByteArray bytes(sizeof(qint32), '\0');
    qToLittleEndian<qint32>(recordCount, bytes.data());
    return bytes;
}

int Header::recordCount(QByteArrayView file)
{
    return qFromLittleEndian<qint32>(file.data() + countOffset);
}

bool Header::hasMemos() const
{
    return std::ranges::find(m_fields, Field::Type::Memo, &Field::type) != m_fields.end();
}

} // namespace tovalin::dbf
