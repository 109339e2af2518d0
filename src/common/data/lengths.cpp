/*
 * Measures text in characters as the user sees them and cuts it to what a table field can hold.
 * characterEnds() finds the boundaries, and characterCount() and both tests of TextLimit build on
 * it. A limit has two sides, characters and UTF-8 bytes, and a text must keep to both where both
 * are set.
 */
#include "common/data/lengths.h"

#include "platform/table/field.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace tovalin {

namespace {

constexpr char32_t firstRegionalIndicator = 0x1F1E6;
constexpr char32_t lastRegionalIndicator = 0x1F1FF;
constexpr qsizetype regionalIndicatorSize = 2; // in UTF-16

bool isRegionalIndicator(QStringView text, qsizetype at)
{
    if (at + regionalIndicatorSize > text.size() || !text[at].isHighSurrogate())
        return false;
    const char32_t character = QChar::surrogateToUcs4(text[at], text[at + 1]);
    return character >= firstRegionalIndicator && character <= lastRegionalIndicator;
}

QString joined(QStringView before, QStringView middle, QStringView after)
{
    return before.toString().append(middle).append(after);
}

} // namespace

QList<qsizetype> characterEnds(QStringView text)
{
    QList<qsizetype> ends;
    // The start of the text is not reported as a boundary, so the list has one entry for each
    // character and is empty for an empty text.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
    while (finder.toNextBoundary() != -1)
        ends.append(finder.position());

    // A flag is two regional indicators, and a run of them pairs from its start. After an emoji, Qt 6.4 pairs
    // them from the second one, which splits each flag.
    for (qsizetype at = 0; at < text.size();) {
        if (!isRegionalIndicator(text, at)) {
            ++at;
            continue;
        }
        qsizetype end = at;
        while (isRegionalIndicator(text, end))
            end += regionalIndicatorSize;
        // Drops only the boundaries strictly inside the run and leaves its edges as the finder set
        // them. For three flags after an emoji of two units, `at` is 2 and `end` is 14; the loop
        // below then puts in 6 and 10.
        ends.removeIf([&](qsizetype position) { return position > at && position < end; });
        // lower_bound() keeps the list ascending, which later passes and fitting() rely on.
        for (qsizetype pair = at + 2 * regionalIndicatorSize; pair < end; pair += 2 * regionalIndicatorSize)
            ends.insert(std::ranges::lower_bound(ends, pair), pair);
        at = end;
    }
    return ends;
}

qsizetype characterCount(QStringView text)
{
    return characterEnds(text).size();
}

TextLimit TextLimit::ofField(int length)
{
    TextLimit limit;
    if (length == 0)
        return limit;
    const Field field = Field::text({}, length);
    limit.m_characters = length;
    // The field's width is a byte count only for this type; for another type the characters alone
    // are limited.
    limit.m_bytes = field.type == Field::Type::Text ? field.width : 0;
    return limit;
}

bool TextLimit::holds(QStringView text) const
{
    // A surrogate without its partner is half a character, which UTF-8 cannot store.
    if (!text.isValidUtf16())
        return false;
    if (m_bytes > 0 && text.toUtf8().size() > m_bytes)
        return false;
    return m_characters == 0 || characterCount(text) <= m_characters;
}

QString TextLimit::fitting(QStringView before, QStringView inserted, QStringView after) const
{
    if (holds(joined(before, inserted, after)))
        return inserted.toString();
    // Tests the whole joined text for each end instead of adding up counts, because characters can
    // merge at the seams: an accent inserted after "e" adds none. With room for 30 and 28 taken,
    // inserting "abcd" gives "ab". If not even the first character fits, the result is empty.
    qsizetype fits = 0;
    for (const qsizetype end : characterEnds(inserted)) {
        if (!holds(joined(before, inserted.first(end), after)))
            break;
        fits = end;
    }
    return inserted.first(fits).toString();
}

} // namespace tovalin
