#include "common/data/store/schema.h"

#include "platform/core/error.h"

#include <QDate>

#include <algorithm>

namespace tovalin::detail {

namespace {

/// Null if the text is not of the field's type.
QVariant parse(const Field &field, const QString &text)
{
    switch (field.type) {
    case Field::Type::Number: {
        bool ok = true;
        const int number = text.isEmpty() ? 0 : text.toInt(&ok);
        return ok ? number : QVariant();
    }
    case Field::Type::Date: {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        return date.isValid() ? date : QVariant();
    }
    case Field::Type::Logical:
        return text == "true" || text == "false" ? text == "true" : QVariant();
    default:
        return text;
    }
}

} // namespace

QVariantHash namedValues(const FieldMap &map)
{
    QVariantHash values;
    for (int field = 0; field < map.fields().size(); ++field)
        values.insert(map.fields()[field].name, map.record()[field]);
    return values;
}

Record withTexts(const FieldMap &map, const QHash<QString, QString> &texts)
{
    Record record = map.record();
    for (const auto &[name, text] : texts.asKeyValueRange()) {
        const auto field = std::ranges::find(map.fields(), name, &Field::name);
        if (field == map.fields().end())
            throw Error(QString("There is no field \"%1\".").arg(name));
        const QVariant value = parse(*field, text);
        if (!value.isValid())
            throw Error(QString("The field \"%1\" cannot hold \"%2\".").arg(name, text));
        record[field - map.fields().begin()] = value;
    }
    return record;
}

} // namespace tovalin::detail
