#pragma once

#include "common/data/calendarstart.h"

class QWidget;

namespace tovalin {

class Installation;

/// The calendar whose dates are edited, and the month to begin with.
struct EditedDates {
    QString project;
    int month = 0;       ///< January is 1; 0 or less is the current month
    CalendarStart start; ///< a year of 0 or less is the current year
};

/// Runs the modal editor of a wall calendar's day texts and day pictures. It stores as the user goes.
void editWallDates(QWidget *designer, Installation &installation, const EditedDates &dates);

/// The same for a CD-case calendar, which has no day pictures.
void editCdCaseDates(QWidget *designer, Installation &installation, const EditedDates &dates);

} // namespace tovalin
