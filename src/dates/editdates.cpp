/*
 * Each function describes its product's variant of one shared editor and returns when that is
 * closed.
 */
#include "dates/editdates.h"

#include "dates/dateeditor.h"

namespace tovalin {

void editWallDates(QWidget *designer, Installation &installation, const EditedDates &dates)
{
    // Members left out keep their defaults, so hasSave is false here. The initializers must keep
    // the order of declaration.
    const DateEditorProfile profile{
        .objectName = "editdates1",
        .product = ProductId::Wall,
        .hasPictures = true,
        .links = {{"Get more Holiday Clipart and Event Pictures Online", "holidayeventpictures.htm"},
                  {"Update Holiday Date Set", "updatedates.htm"}}};
    // The editor is a temporary and is destroyed once exec() has returned.
    DateEditor(installation, profile, dates, designer).exec();
}

void editCdCaseDates(QWidget *designer, Installation &installation, const EditedDates &dates)
{
    const DateEditorProfile profile{.objectName = "editdates",
                                    .product = ProductId::CdCase,
                                    .hasSave = true,
                                    .buttons = {{"Update Holidays", "updatedates.htm"}}};
    DateEditor(installation, profile, dates, designer).exec();
}

} // namespace tovalin
