/*
 * Ties the row types for dates to the fields of their tables, and imports day texts from a legacy
 * table. Each map function names a row's fields and members once, and the schema made from it can
 * both describe the table and build rows from records. The import relies on that: it finds our
 * fields in the other table by name, puts each record into our order and lets the schema make the
 * row.
 */
#include "common/data/rows/dates.h"

#include "common/data/lengths.h"
#include "platform/core/error.h"
#include "platform/table/tablefile.h"

#include <QDir>

namespace tovalin {

namespace {

void mapDayTexts(FieldMap &map, DayTexts &row)
{
    map.key("calname", row.project, maxLength::projectName);
    map.number("mo", row.month, 2);
    map.tick("c_checked", row.checked);
    map.texts("da%1", row.days);
}

void mapDayPictures(FieldMap &map, DayPictures &row)
{
    map.key("di_calname", row.project, maxLength::projectName);
    map.number("di_month", row.month, 2);
    map.texts("di_img%1", row.cells); // memos, since nearly all are blank
}

void mapDayCells(FieldMap &map, DayCells &row)
{
    // No month is stored, because a project has a single row here that serves whichever month was
    // rendered last.
    map.key("calname", row.project, maxLength::projectName);
    map.texts("sedit%1", row.cells);
}

void mapHoliday(FieldMap &map, Holiday &row)
{
    map.date("hdate", row.date);
    map.text("hdesc", row.name, maxLength::holidayName);
}

void mapDateSetEntry(FieldMap &map, DateSetEntry &row)
{
    map.key("ds_id", row.set, maxLength::dateSetText);
    map.text("ds_desc", row.text, maxLength::dateSetText);
    map.date("ds_date", row.date);
    map.number("ds_year", row.year, 4);
    map.tick("ds_checked", row.checked);
    map.text("ds_navto", row.address);
}

void mapImportedDate(FieldMap &map, ImportedDate &row)
{
    map.date("my_date", row.date);
    map.text("my_txt", row.text);
}

} // namespace

const Schema<DayTexts> DayTexts::schema{"cdata", mapDayTexts, &DayTexts::month};
const Schema<DayPictures> DayPictures::schema{"cdayimages", mapDayPictures, &DayPictures::month};
const Schema<DayCells> DayCells::schema{"phonenumbers", mapDayCells};
const Schema<Holiday> Holiday::schema{"holidays", mapHoliday};
const Schema<DateSetEntry> DateSetEntry::schema{"dateset", mapDateSetEntry};
const Schema<ImportedDate> ImportedDate::schema{"mydateimport", mapImportedDate};

QList<DayTexts> readLegacyDayTexts(const QString &folder)
{
    // The table has the name and the fields of ours, in any letter case and order, and needs no tick.
    const QDir directory(folder);
    const QString fileName = QString(DayTexts::schema.table) + ".dbf";
    // Without QDir::CaseSensitive the name filter ignores case, so "CDATA.DBF" is found for
    // "cdata.dbf". If nothing matches, the plain name stands in and the reader is left to fail on
    // it.
    const QString path = directory.filePath(directory.entryList({fileName}, QDir::Files).value(0, fileName));
    const TableContents table = readLegacyTable(path);

    const FieldMap ours = DayTexts::schema.describe();
    QList<int> positions;
    for (const Field &field : ours.fields()) {
        const int position = table.indexOf(field.name);
        // One position is added for each field, so positions.size() is the index of the field in
        // hand. Only the tick may be missing. Its -1 is added all the same, to keep the later
        // positions in step with our fields.
        if (position < 0 && positions.size() != ours.tickField())
            throw Error::file("read", path, "it has no field " + field.name);
        positions.append(position);
    }

    QList<DayTexts> rows;
    for (const Record &theirs : table.records) {
        Record record;
        // value() can take the -1 of a missing tick, which plain indexing could not.
        for (int position : std::as_const(positions))
            record.append(theirs.value(position));
        rows.append(DayTexts::schema.fromRecord(record));
    }
    return rows;
}

} // namespace tovalin
