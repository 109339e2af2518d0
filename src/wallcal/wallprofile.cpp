/*
 * Describes the wall calendar to the shared designer window as plain data: captions, page tabs,
 * layouts, and switches for theme and picture tools. The helpers fill the two largest parts, and
 * wallProfile() joins them into a value that WallDesigner hands to its base class at construction.
 * No state is kept here.
 */
#include "wallcal/wallprofile.h"

#include "common/layouts/pagelayout.h"
#include "printing/pages.h"

namespace tovalin {

namespace {

ThemePageProfile themes()
{
    // Designated initializers must follow the order in which the struct declares its members. A
    // member that is left out takes its default.
    return {.addCaption = "New",
            .colorCaptions = {},
            .deletion = {.protectedPrefix = "Tuxedo",
                         .question = "Delete theme, are you sure?",
                         .declinedNote = {}},
            .perPage = {{.applyToAllCaption = "Apply to All", .applyToAllTip = "Apply Theme to All Months"}},
            .doubleClickEdits = true,
            .colorResetsCategory = true};
}

PictureProfile pictures()
{
    return {.browser = {.listings = BrowserProfile::Listings::UnusedOrAll, .hasHelpLink = true},
            .drop = {.compressesLargeSources = true, .recordsSources = true},
            .panel = {.zoom = {.coarseTipSuffix = " x5", .fineZoomInActsOnPress = true},
                      .effects = {.invertTip = "Invert Colors"},
                      .text = {.furthestCorner = std::nullopt,
                               .hasFastMoves = true,
                               .hasShadow = true,
                               .hasCancel = true,
                               .labeledSizeButtons = true},
                      .enterSaves = true,
                      .turnsHideZoomOut = true}};
}

} // namespace

DesignerProfile wallProfile()
{
    // The Back tab is appended after the tabs that calendars share. printedPage is handed over
    // uncalled, for the window to use when it needs a printed page.
    return {.product = ProductId::Wall,
            .objectName = "picalendarwall",
            .title = "Create a Wall Calendar",
            .pageTabs = calendarTabs() << "Back",
            .layouts = {.groups = {{"Photo Page Layouts", wallLayouts().inChooserOrder()}}},
            .themes = themes(),
            .pictures = pictures(),
            .sizeNotification = {"Images must be resized in order to fit correctly within this layout:    ",
                                 "Please click on an image to edit."},
            .printedPage = printedPage};
}

} // namespace tovalin
