/*
 * Translates between QVariant values and the fixed-width fields of a table file. Encoder builds up
 * from value to record to table, and hands memo texts to storeMemo, keeping just the block number
 * in the field. Decoder goes the other way one value at a time: the parse helpers return an empty
 * optional for bad bytes, and value() turns that into an error naming the row and field.
 */
#include "platform/table/internal/values.h"

#include "platform/table/internal/memos.h"

#include <QDate>
#include <QtEndian>

#include <algorithm>

namespace tovalin::dbf {

namespace {

constexpr auto dateFormat = "yyyyMMdd";

QByteArrayView withoutPadding(QByteArrayView bytes)
{
    while (bytes.endsWith(' ') || bytes.endsWith('\0'))
        bytes.chop(1);
    return bytes;
}

std::optional<QVariant> parseNumber(const Field &field, const QByteArray &digits)
{
    bool ok = true;
    const QVariant number = field.decimals > 0 ? QVariant(digits.toDouble(&ok)) : QVariant(digits.toInt(&ok));
    // A blank field fails the conversion but still counts as 0. Without decimals the digits must
    // form an int, so "1.5" and "3000000000" are refused.
    return ok || digits.isEmpty() ? std::optional(number) : std::nullopt;
}

/// Other writers store a blank date as zeros.
std::optional<QVariant> parseDate(const QByteArray &digits)
{
    // 20240315 splits into 2024, 3 and 15. Letters give 0, an invalid date that is not blank
    // either, so they are refused; empty digits pass as blank, because all_of holds for an empty
    // range.
    const int number = digits.toInt();
    const QDate date(number / 10000, number / 100 % 100, number % 100);
    const bool isBlank = std::ranges::all_of(digits, [](char digit) { return digit == '0'; });
    return date.isValid() || isBlank ? std::optional(QVariant(date)) : std::nullopt;
}

/// 0 stands for an empty text. Some other writers store the number in binary.
std::optional<quint32> parseMemoBlock(QByteArrayView bytes)
{
    // This goes by the raw width, before any trimming, since the bytes of a binary number can look
    // like padding.
    if (bytes.size() == sizeof(quint32))
        return qFromLittleEndian<quint32>(bytes.data());
    const QByteArrayView digits = withoutPadding(bytes);
    bool ok = true;
    const quint32 block = digits.isEmpty() ? 0 : digits.toUInt(&ok);
    return ok ? std::optional(block) : std::nullopt;
}

} // namespace

QByteArray Encoder::value(const Field &field, const QVariant &value) const
{
    QByteArray bytes;
    switch (field.type) {
    case Field::Type::Text:
        // Trimming before the width check keeps trailing blanks from making a text too long. The
        // width counts UTF-8 bytes, so "é" takes two.
        bytes = withoutPadding(value.toString().toUtf8()).toByteArray();
        break;
    case Field::Type::Number:
        if (!value.isNull())
            bytes = QByteArray::number(value.toDouble(), 'f', field.decimals).rightJustified(field.width);
        break;
    case Field::Type::Date:
        bytes = value.toDate().toString(dateFormat).toLatin1();
        break;
    case Field::Type::Logical:
        bytes = value.toBool() ? "T" : "F";
        break;
    case Field::Type::Memo:
        // An empty text stores no memo and leaves the field blank, which decodes as block 0.
        // Otherwise the memo is stored before the width check, so a throw there leaves it for the
        // caller to discard.
        if (const QString text = value.toString(); !text.isEmpty())
            bytes = QByteArray::number(storeMemo(encodeMemo(text))).rightJustified(field.width);
        break;
    }
    // The value stays out of the message: it may be a password.
    if (bytes.size() > field.width)
        throw Error::file("write", path, "a value is too long for the field " + field.name);
    // The result has exactly the field's width; record() joins values without separators and
    // relies on that.
    return bytes.leftJustified(field.width);
}

QByteArray Encoder::record(const Fields &fields, const Record &record) const
{
    Q_ASSERT(record.size() == fields.size());
    QByteArray bytes(1, liveMark);
    for (int field = 0; field < fields.size(); ++field)
        bytes += value(fields[field], record[field]);
    return bytes;
}

QByteArray Encoder::table(const Header &header, const QList<Record> &records) const
{
    QByteArray bytes = header.encode(records.size());
    for (const Record &each : records)
        bytes += record(header.fields(), each);
    return bytes + endMark;
}

QVariant Decoder::value(const Header &header, QByteArrayView file, int row, int position) const
{
    const Field &field = header.fields()[position];
    const QByteArrayView bytes = file.sliced(header.valueOffset(row, position), field.width);

    std::optional<QVariant> value;
    switch (field.type) {
    case Field::Type::Text:
        return text(withoutPadding(bytes));
    case Field::Type::Logical:
        // Any other byte, a blank included, reads as false and is no error.
        return !bytes.isEmpty() && QByteArrayView("TtYy").contains(bytes.front());
    case Field::Type::Number:
        value = parseNumber(field, withoutPadding(bytes).toByteArray());
        break;
    case Field::Type::Date:
        value = parseDate(withoutPadding(bytes).toByteArray());
        break;
    case Field::Type::Memo:
        if (const auto block = parseMemoBlock(bytes))
            value = *block == 0 ? QString() : text(memo(*block));
        break;
    }
    // A blank date passes: it is a null QDate inside a filled optional.
    if (!value)
        throw damaged(path, QString("row %1 has a bad value in %2").arg(row + 1).arg(field.name));
    return *value;
}

} // namespace tovalin::dbf
