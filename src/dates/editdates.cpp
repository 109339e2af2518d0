#include "dates/editdates.h"

#include "dates/dateeditor.h"

namespace tovalin {

void editWallDates(QWidget *designer, Installation &installation, const EditedDates &dates)
{
    const DateEditorProfile profile{
        .objectName = "editdates1",
        .hasPictures = true,
        .links = {{"Get more Holiday Clipart and Event Pictures Online", "holidayeventpictures.htm"},
                  {"Update Holiday Date Set", "updatedates.htm"}}};
    DateEditor(installation, profile, dates, designer).exec();
}

void editCdCaseDates(QWidget *designer, Installation &installation, const EditedDates &dates)
{
    const DateEditorProfile profile{
        .objectName = "editdates", .hasSave = true, .buttons = {{"Update Holidays", "updatedates.htm"}}};
    DateEditor(installation, profile, dates, designer).exec();
}

} // namespace tovalin
