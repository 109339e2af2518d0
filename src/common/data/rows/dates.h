#pragma once

#include "common/data/store/schema.h"

#include <QDate>

#include <array>

// Arrays count from 0: day 1 is `days[0]`, grid cell 1 is `cells[0]`.

namespace tovalin {

/// What the user typed on the days of one page of a wall or CD-case calendar. It recurs every year.
struct DayTexts {
    static const Schema<DayTexts> schema;

    /// A text that is empty, or begins with a blank or a control character, counts as absent.
    static bool counts(const QString &text) { return !text.isEmpty() && text.front() > u' '; }

    QString project;
    int month = 0;       ///< the page number
    bool checked = true; ///< the texts print, in every calendar; the same on all of a project's rows
    std::array<QString, 38> days;
};

/// The rows of the earlier product's day-text table in `folder`. Throws if there is no readable one.
QList<DayTexts> readLegacyDayTexts(const QString &folder);

/// The pictures on the grid cells of one page of a calendar.
struct DayPictures {
    static const Schema<DayPictures> schema;

    QString project;
    int month = 0;                 ///< the page number
    std::array<QString, 37> cells; ///< stored paths, or blank
};

/// The texts of the grid cells of the month that was last rendered for a project.
struct DayCells {
    static const Schema<DayCells> schema;

    QString project;
    std::array<QString, 38> cells;
};

struct Holiday {
    static const Schema<Holiday> schema;

    bool operator==(const Holiday &) const = default;

    QDate date;
    QString name;
};

/// One dated entry of a named date set.
struct DateSetEntry {
    static const Schema<DateSetEntry> schema;

    bool operator==(const DateSetEntry &) const = default;

    QString set;
    QString text;
    QDate date;
    int year = 0;
    bool checked = false; ///< the set prints; the same on all of its entries
    QString address;      ///< a web page about the set
};

/// One line of the text file last imported.
struct ImportedDate {
    static const Schema<ImportedDate> schema;

    bool operator==(const ImportedDate &) const = default;

    QDate date;
    QString text;
};

} // namespace tovalin
