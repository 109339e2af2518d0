#include "platform/table/field.h"

namespace tovalin {

namespace {

constexpr int maxTextWidth = 254;
constexpr int maxBytesPerCharacter = 3; // UTF-8 of a letter of any script; a box stops at the bytes too
constexpr int dateWidth = 8;
constexpr int memoWidth = 10;

} // namespace

Field Field::text(const QString &name, int length)
{
    const int width = length * maxBytesPerCharacter;
    return width <= maxTextWidth ? Field{name, Type::Text, width} : memo(name);
}

Field Field::number(const QString &name, int width, int decimals)
{
    return {name, Type::Number, width, decimals};
}

Field Field::date(const QString &name)
{
    return {name, Type::Date, dateWidth};
}

Field Field::logical(const QString &name)
{
    return {name, Type::Logical, 1};
}

Field Field::memo(const QString &name)
{
    return {name, Type::Memo, memoWidth};
}

} // namespace tovalin
