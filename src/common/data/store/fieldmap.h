#pragma once

#include "platform/table/field.h"

#include <span>

class QColor;
class QDate;

namespace tovalin {

struct TextStyle;

/// Ties the members of a row to the fields of its table, in the table's order.
///
/// A row type has one function that calls these methods. One run of it yields the table's definition and the
/// row's record; given a record, it first fills the row from it.
class FieldMap
{
public:
    using Names = std::initializer_list<const char *>;

    explicit FieldMap(const Record *source = nullptr);

    /// The text by which rows are looked up.
    void key(const QString &name, QString &value, int length);
    void text(const QString &name, QString &value, int length = unlimited);
    /// Numbered fields: "da%1" stands for da1, da2 and so on.
    void texts(const QString &pattern, std::span<QString> values, int length = unlimited);
    void texts(Names names, std::span<QString> values, int length = unlimited);
    void number(const QString &name, int &value, int digits);
    void date(const QString &name, QDate &value);
    void logical(const QString &name, bool &value);
    /// The logical field that says whether the row prints.
    void tick(const QString &name, bool &value);
    /// Red, green and blue.
    void color(Names names, QColor &value);
    /// Face, size, style, red, green and blue.
    void textStyle(Names names, TextStyle &value);
    /// One numeric flag for each option, of which the chosen one is 1. Of several, the last counts.
    void choice(Names flags, int &chosen);
    /// A choice between "yes" and "no".
    void option(Names flags, bool &yes);

    const Fields &fields() const { return m_fields; }
    const Record &record() const { return m_record; }
    int keyField() const { return m_keyField; }
    int tickField() const { return m_tickField; }

private:
    static constexpr int unlimited = 0;

    template <typename T>
    void bind(const Field &field, T &value);

    const Record *m_source;
    Fields m_fields;
    Record m_record;
    int m_keyField = -1;
    int m_tickField = -1;
};

} // namespace tovalin
