#pragma once

/// How many characters the tables' text fields hold, for `QLineEdit::setMaxLength()`.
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
