/*
 * Ties the list of saved projects and the record of picture sources to their tables, with the
 * project name as key in both.
 */
#include "common/data/rows/registry.h"

#include "common/data/lengths.h"

namespace tovalin {

namespace {

// Just enough for "CD Case Calendar", the longest kind in the product table.
constexpr int kindLength = 16;

void mapSavedProject(FieldMap &map, SavedProject &row)
{
    map.key("scalname", row.name, maxLength::projectName);
    map.text("sformname", row.kind, kindLength);
}

void mapUsedPicture(FieldMap &map, UsedPicture &row)
{
    map.key("wl_calname", row.project, maxLength::projectName);
    map.text("wl_imgloc", row.source);
    map.text("wl_newloc", row.picture, maxLength::projectPicture);
}

} // namespace

const Schema<SavedProject> SavedProject::schema{"lastpick", mapSavedProject};
const Schema<UsedPicture> UsedPicture::schema{"simages", mapUsedPicture};

} // namespace tovalin
