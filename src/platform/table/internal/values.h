#pragma once

#include "platform/table/internal/header.h"

#include <functional>

namespace tovalin::dbf {

/// Turns values into the bytes of their fields. Throws on one that does not fit.
struct Encoder {
    QByteArray value(const Field &field, const QVariant &value) const;
    QByteArray record(const Fields &fields, const Record &record) const;
    /// A whole table file.
    QByteArray table(const Header &header, const QList<Record> &records) const;

    QString path;
    /// Puts an encoded memo into the memo file and tells its block.
    std::function<qsizetype(const QByteArray &memo)> storeMemo;
};

/// Turns the bytes of a table file into values. Throws on bytes that are not of their field's type.
struct Decoder {
    QVariant value(const Header &header, QByteArrayView file, int row, int field) const;

    QString path;
    std::function<QByteArrayView(qint64 block)> memo;
    QString (*text)(QByteArrayView) = &QString::fromUtf8;
};

} // namespace tovalin::dbf
