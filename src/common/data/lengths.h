#pragma once

#include <QList>
#include <QString>

/// How many characters the tables' text fields hold, for the boxes in which they are typed (see TextLimit).
/// A text that is not listed here has no limit.
namespace tovalin::maxLength {

constexpr int projectName = 30;
constexpr int projectPicture = 64; ///< the folder, the name and the longest ending
constexpr int themeName = 40;
constexpr int fontFace = 80;
constexpr int caption = 120; ///< of a calendar page
constexpr int imprintLine = 60;
constexpr int orderNumber = 40;

constexpr int monthName = 20;
constexpr int weekdayName = 20;
constexpr int shortWeekdayName = 3;
constexpr int weekdayLetter = 2;
constexpr int directoryEntry = 50;
constexpr int backCoverHeading = 80;
constexpr int plannerName = 20;
constexpr int holidaySymbol = 3;

constexpr int dateSetText = 40; ///< a set's name, or an entry's text
constexpr int holidayName = 60;
constexpr int serviceSetting = 80;

} // namespace tovalin::maxLength

namespace tovalin {

/// Where each character of the text ends, as the user sees characters: an emoji with its skin tone, a family
/// joined by joiners, a flag and a letter with its accents are one each.
QList<qsizetype> characterEnds(QStringView text);
qsizetype characterCount(QStringView text);

/// How much text a box holds for a field of the tables: as many whole characters as the field has room for,
/// where a field that counts bytes also holds them. Three bytes are room for any letter of any script, so
/// such a field holds its full number of letters, and fewer of the characters that take more, such as emoji.
class TextLimit
{
public:
    /// Holds any text that is made of whole characters.
    TextLimit() = default;
    /// For a field of `length` characters, one of maxLength; 0 for none.
    static TextLimit ofField(int length);

    /// Whether the text is made of whole characters, and the field has room for them.
    bool holds(QStringView text) const;
    /// As many of the whole characters of `inserted`, from its start, as the field has room for between
    /// `before` and `after`.
    QString fitting(QStringView before, QStringView inserted, QStringView after) const;

private:
    qsizetype m_characters = 0; ///< 0 for no limit
    qsizetype m_bytes = 0;      ///< of UTF-8; 0 for no limit
};

} // namespace tovalin
