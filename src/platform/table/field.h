#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace tovalin {

/// One column of a table.
struct Field {
    /// The comments name the type of the field's values.
    enum class Type : char {
        Text = 'C',    ///< QString; trailing blanks are not kept
        Number = 'N',  ///< int, or double when the field has decimals
        Date = 'D',    ///< QDate; invalid when blank
        Logical = 'L', ///< bool
        Memo = 'M',    ///< QString, kept exactly, in the table's memo file
    };

    /// Has room for `length` characters of any script. A length beyond what a text column holds gives a memo.
    static Field text(const QString &name, int length);
    /// `width` counts the sign, the point and the decimals.
    static Field number(const QString &name, int width, int decimals = 0);
    static Field date(const QString &name);
    static Field logical(const QString &name);
    static Field memo(const QString &name);

    bool operator==(const Field &) const = default;

    QString name; ///< Lower case, at most ten characters.
    Type type = Type::Text;
    int width = 0; ///< Bytes in each record.
    int decimals = 0;
};

using Fields = QList<Field>;

/// One value for each field, in the fields' order. A null QVariant is written as a blank.
using Record = QVariantList;

} // namespace tovalin
