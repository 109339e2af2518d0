/*
 * Puts together the description by which the general designer window becomes a photo book
 * designer. bookProfile joins the parts built by the helpers with the book's layouts and page
 * printing, and BookDesigner hands the result to its base class.
 */
#include "photobook/bookprofile.h"

#include "common/layouts/pagelayout.h"
#include "photobook/spread.h"
#include "printing/pages.h"

namespace tovalin {

namespace {

// Tabs follow page order without gaps, so the tab at index i belongs to page Spread::cover + i.
// The bounds come from Spread, which keeps the tabs in step with the pages that it can show.
QStringList pageTabs()
{
    QStringList tabs("Cov");
    for (int number = Spread::cover + 1; number <= Spread::lastPage; ++number)
        tabs << QString::number(number);
    return tabs;
}

ThemePageProfile themes()
{
    return {.colorCaptions = {{"White", {}}, {"Burgundy", "Burg."}},
            .deletion = {.protectedPrefix = "Tuxedo",
                         .question = "Delete theme, are you sure?",
                         .declinedNote = {}},
            .perPage = {{.applyToAllCaption = "Apply To All"}},
            .highlightsNewTheme = false};
}

PictureProfile pictures()
{
    PictureProfile profile{
        .browser = {.listings = BrowserProfile::Listings::UnusedOrAll,
                    .hasHelpLink = true,
                    .waitNote = "Please Wait... Loading Images",
                    .waitNoteWhileBrowsing = false,
                    .sides = {45.5,  50,  54.5,  59,  63.5,  72.5, 77,    81.5, 86,    90.5, 95,
                              104.5, 114, 123.5, 133, 142.5, 152,  161.5, 171,  180.5, 190}},
        .drop = {.compressesLargeSources = true, .recordsSources = true},
        .panel = {.text = {.heading = "Add text to your image", .canceledFontRedraws = false}}};
    // Starts from the default effects and takes out Color alone, so effects added to the defaults
    // appear for books too.
    profile.panel.effects.effects.removeOne(Effect::Color);
    return profile;
}

} // namespace

DesignerProfile bookProfile()
{
    // firstTabPage must match the first entry of pageTabs, or each tab would lead to a wrong page.
    return {.product = ProductId::Book,
            .objectName = "book",
            .title = "Create a Photo Book",
            .projectLabel = "Book:",
            .pageTabs = pageTabs(),
            .firstTabPage = Spread::cover,
            .tools = DesignerProfile::Tools::Below,
            .layouts = {.groups = {{.layouts = bookLayouts().inChooserOrder()}}, .pictureSize = {58, 45}},
            .themes = themes(),
            .pictures = pictures(),
            .printedPage = printedPage};
}

} // namespace tovalin
