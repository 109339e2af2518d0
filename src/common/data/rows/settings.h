#pragma once

#include "common/data/store/schema.h"

#include <array>

// The single rows that hold for all projects. Their defaults are what a new installation ships with.

namespace tovalin {

inline const QString programVersion = QStringLiteral("208");

struct Settings {
    static const Schema<Settings> schema;

    /// Stands in `lastFolder` for the sample pictures; see Installation::lastPictureFolder().
    static constexpr auto defaultFolder = "mvdefault";

    QString version = programVersion;
    QString orderNumber; ///< the one last typed
    QString lastFolder = defaultFolder;
    bool printHolidays = true;
};

/// The household directory that a wall calendar can print on its back cover.
struct Directory {
    std::array<QString, 4> parents; ///< mom's work and cell, dad's work and cell
    std::array<QString, 10> friends;
    /// Emergency, doctor, dentist, veterinarian, school, two neighbors, two baby sitters, day care,
    /// place of worship, movie theater, library, mechanic, HVAC, barber, hair stylist.
    std::array<QString, 17> services;
    std::array<QString, 5> restaurants;
    QString notes;
    std::array<QString, 8> addresses;
};

/// The texts that every project's pages share. Weekdays run from Monday to Sunday.
struct PageTexts {
    static const Schema<PageTexts> schema;

    std::array<QString, 7> weekdays{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                    "Friday", "Saturday", "Sunday"};
    std::array<QString, 7> shortWeekdays{"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
    std::array<QString, 7> weekdayLetters{"M", "T", "W", "T", "F", "S", "S"};

    Directory directory;
    QString backCoverHeading;
    QString backCoverText;
    std::array<QString, 3> backCoverColumns;

    std::array<QString, 4> plannerNames; ///< of the "Family Planner" date page
    bool imprintDefined = true;          ///< the imprint dialog's "As Defined Below", rather than "None"
    QString holidaySymbol;
};

/// The month names as printed.
struct MonthNames {
    static const Schema<MonthNames> schema;

    /// Of month 1 to 12.
    QString name(int month) const { return names.at(month - 1); }

    std::array<QString, 12> names{"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};
};

} // namespace tovalin
