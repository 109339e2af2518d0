/*
 * Ties three single-row types to the tables "packrat", "days" and "months". Each map function
 * works in both directions: on a FieldMap without a record it yields the fields and the row's
 * values, and on one with a record it first fills the row. Values are found by position and not by
 * name, so the order of the calls has to match the order of the fields in the table.
 */
#include "common/data/rows/settings.h"

#include "common/data/lengths.h"

namespace tovalin {

namespace {

constexpr int versionLength = 10;

void mapSettings(FieldMap &map, Settings &row)
{
    map.text("misc", row.version, versionLength);
    map.text("email", row.orderNumber, maxLength::orderNumber);
    map.text("lastfolder", row.lastFolder);
    map.logical("printhol", row.printHolidays);
}

void mapDirectory(FieldMap &map, Directory &directory)
{
    map.texts({"momwork", "momcell", "dadwork", "dadcell"}, directory.parents, maxLength::directoryEntry);
    // Numbering starts at 1, so friends[0] is stored in dfriend1 and friends[9] in dfriend10.
    map.texts("dfriend%1", directory.friends, maxLength::directoryEntry);
    // Names and array elements pair up by position: services[6] is stored in neighbor2. A change
    // to one list needs the same change in the other.
    map.texts({"emergency", "doctor", "dentist", "vet", "school", "neighbor", "neighbor2", "babysitter",
               "babysitte2", "daycare", "church", "movie", "library", "mechanic", "hvac", "barber", "hair"},
              directory.services, maxLength::directoryEntry);
    map.texts("rest%1", directory.restaurants, maxLength::directoryEntry);
    map.text("notes", directory.notes);
    map.texts("address%1", directory.addresses);
}

void mapPageTexts(FieldMap &map, PageTexts &row)
{
    map.texts({"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"}, row.weekdays,
              maxLength::weekdayName);
    map.texts({"mon", "tue", "wed", "thu", "fri", "sat", "sun"}, row.shortWeekdays,
              maxLength::shortWeekdayName);
    map.texts({"m", "t", "w", "th", "f", "s", "su"}, row.weekdayLetters, maxLength::weekdayLetter);

    mapDirectory(map, row.directory);
    map.text("header1", row.backCoverHeading, maxLength::backCoverHeading);
    map.text("column0", row.backCoverText);
    map.texts("column%1", row.backCoverColumns);

    map.texts("name%1", row.plannerNames, maxLength::plannerName);
    // The two flags are opposites: an imprint that is defined is stored as false and true. On
    // reading, cooption1 ends in this local and is dropped, so cooption2 alone decides.
    bool noImprint = !row.imprintDefined;
    map.logical("cooption1", noImprint);
    map.logical("cooption2", row.imprintDefined);
    map.text("holiday", row.holidaySymbol, maxLength::holidaySymbol);
}

void mapMonthNames(FieldMap &map, MonthNames &row)
{
    // Keeps a place for the thirteenth name field, which has no member. What is read into it is
    // dropped.
    QString reserved;
    map.texts("mo_name%1", row.names, maxLength::monthName);
    map.text("mo_name13", reserved, maxLength::monthName);
}

} // namespace

const Schema<Settings> Settings::schema{"packrat", mapSettings};
const Schema<PageTexts> PageTexts::schema{"days", mapPageTexts};
const Schema<MonthNames> MonthNames::schema{"months", mapMonthNames};

} // namespace tovalin
