/*
 * Collects fields and values as a row's map function runs. The public methods all end in bind(),
 * which optionally reads a value from the source record and then appends the field and the value.
 * The number of fields so far serves as the position of the next one.
 */
#include "common/data/store/fieldmap.h"

#include "common/data/lengths.h"
#include "common/data/rows/textstyle.h"

#include <QDate>

namespace tovalin {

FieldMap::FieldMap(const Record *source)
    : m_source(source)
{
}

template <typename T>
void FieldMap::bind(const Field &field, T &value)
{
    // Must come before the append below, which would move the position on by one.
    if (m_source)
        value = m_source->at(m_fields.size()).value<T>();
    m_fields.append(field);
    m_record.append(value);
}

void FieldMap::key(const QString &name, QString &value, int length)
{
    // Taken before text() adds the field, so it is that field's own position.
    m_keyField = int(m_fields.size());
    text(name, value, length);
}

void FieldMap::text(const QString &name, QString &value, int length)
{
    // A length of 0, the default, makes a memo field instead of one with a fixed length.
    bind(length == unlimited ? Field::memo(name) : Field::text(name, length), value);
}

void FieldMap::texts(const QString &pattern, std::span<QString> values, int length)
{
    int number = 0;
    for (QString &value : values)
        text(pattern.arg(++number), value, length);
}

void FieldMap::texts(Names names, std::span<QString> values, int length)
{
    // The loop is bounded by the names alone, so both counts must be equal.
    Q_ASSERT(names.size() == values.size());
    auto value = values.begin();
    for (const char *name : names)
        text(name, *value++, length);
}

void FieldMap::number(const QString &name, int &value, int digits)
{
    bind(Field::number(name, digits), value);
}

void FieldMap::date(const QString &name, QDate &value)
{
    bind(Field::date(name), value);
}

void FieldMap::logical(const QString &name, bool &value)
{
    bind(Field::logical(name), value);
}

void FieldMap::tick(const QString &name, bool &value)
{
    m_tickField = int(m_fields.size());
    logical(name, value);
}

void FieldMap::color(Names names, QColor &value)
{
    std::array parts{value.red(), value.green(), value.blue()};
    auto name = names.begin();
    for (int &part : parts) {
        number(*name++, part, 3);
        // Clamped only after binding: a stored 300 stays 300 in the record, while the colour gets
        // 255.
        part = std::clamp(part, 0, 255);
    }
    value.setRgb(parts[0], parts[1], parts[2]);
}

void FieldMap::textStyle(Names names, TextStyle &value)
{
    const auto name = names.begin();
    text(name[0], value.face, maxLength::fontFace);
    number(name[1], value.size, 4);
    number(name[2], value.style, 1);
    color({name[3], name[4], name[5]}, value.color);
}

void FieldMap::choice(Names flags, int &chosen)
{
    const int before = chosen;
    int option = 0;
    for (const char *name : flags) {
        int flag = option == before;
        number(name, flag, 1);
        // Stored flags 1, 0, 1 give option 2, and flags that are all 0 leave the earlier choice in
        // place.
        if (flag == 1)
            chosen = option;
        ++option;
    }
}

void FieldMap::option(Names flags, bool &yes)
{
    int chosen = yes ? 0 : 1;
    choice(flags, chosen);
    yes = chosen == 0;
}

} // namespace tovalin
