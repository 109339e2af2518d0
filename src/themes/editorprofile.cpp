/*
 * Describes, as plain data, how the theme editors of the products differ, so that one dialog and
 * one form can serve them. of() picks a builder by product and returns a filled profile; the form
 * then makes its rows from the profile's lists. Each row points at members of Theme instead of
 * holding values, so the same row can read and write whichever theme is being edited. samplesFor()
 * is asked separately, once a page is known, because the samples can depend on that page's layout.
 */
#include "themes/editorprofile.h"

#include "common/layouts/pagelayout.h"
#include "themes/sample/samples.h"

namespace tovalin {

namespace {

using Profile = ThemeEditorProfile;

// The default heading serves the card, book and poster editors; the calendar passes its own
// wording. The row's name stays the same for them all, and with it the object names of its
// controls.
Profile::Shape pictureBorder(const QString &heading = " Border Around Image ")
{
    return {"border", heading, &Theme::showPictureBorder, &Theme::pictureBorderColor};
}

QList<Profile::TextPage> calendarTexts()
{
    return {{"Caption / Etc",
             {{"caption", "Image Caption", &Theme::caption}},
             {{"adjacentMonths", "Display Previous and Next Months on Bottom", &Theme::showAdjacentMonths}}},
            {"Year, Weekday, Etc",
             {{"month", "Year and Month Text ", &Theme::month},
              {"weekdays", "Weekday  Text  ", &Theme::weekdays},
              {"dayNumbers", "Day Numbers Text ", &Theme::dayNumbers},
              {"dayTexts", "Event Text  ", &Theme::dayTexts},
              {"year", "Year Text For Annual Style Only", &Theme::year}}},
            {"Imprint Text on Bottom",
             {{"imprintName", "Line 1:", &Theme::imprintName},
              {"imprintAddress", "Line 2 and 3:", &Theme::imprintAddress},
              {"imprintTagline", "Line 4:", &Theme::imprintTagline}}}};
}

Profile calendarEditor()
{
    // Fields not named here keep their defaults. No layouts are given, so samplesFor() returns
    // both calendar samples whatever the page.
    return {.objectName = "templateselector",
            .title = "Edit Calendar Theme",
            .themeHeading = " Calendar Theme  ",
            .backgroundHeading = "Calendar Background",
            .shapes = {pictureBorder("Border Around Image"),
                       {"grid", "Grid Lines ", &Theme::showGrid, &Theme::gridColor},
                       {"dateArea", "Background Rectangle ", &Theme::showDateArea, &Theme::dateAreaColor},
                       {"weekdayBar", "Weekday Rectangle ", &Theme::showWeekdayBar, &Theme::weekdayBarColor}},
            .textHeading = " Calendar Text  ",
            .textPages = calendarTexts(),
            .samples = {samples::photoPage, samples::datePage}};
}

Profile cardEditor()
{
    // The theme and text headings stay empty and the title stays "Edit Theme". The single text
    // page needs no caption, because ThemeForm makes tabs only when the number of pages is not
    // one.
    return {.objectName = "editcardtheme",
            .backgroundHeading = "  Card Background ",
            .shapes = {pictureBorder(),
                       {"messageBox", " Message Rectangle", &Theme::showMessageBox, &Theme::messageBoxColor}},
            .textPages = {{.texts = {{"title", " Title Text: ", &Theme::cardTitle},
                                     {"message", " Message Text: ", &Theme::cardMessage}}}},
            .samples = {samples::card},
            .layouts = &cardLayouts(),
            .uprightSamples = {samples::uprightCard},
            .stepsThroughThemes = true,
            .canBeMaximized = true};
}

Profile bookEditor()
{
    return {.objectName = "editbooktheme",
            .backgroundHeading = "  Book Background ",
            .shapes = {pictureBorder()},
            .textPages = {{.texts = {{"message", " Message Text: ", &Theme::bookText}}}},
            .samples = {samples::bookPage},
            .stepsThroughThemes = true,
            .canBeMaximized = true};
}

Profile posterEditor()
{
    return {.objectName = "editpostertheme",
            .backgroundHeading = "  Poster Background ",
            .shapes = {pictureBorder()},
            .textPages = {{.texts = {{"title", " Title Text: ", &Theme::posterText}}}},
            .samples = {samples::poster},
            .layouts = &posterLayouts(),
            .uprightSamples = {samples::uprightPoster}};
}

} // namespace

const QList<ThemeEditorProfile::Sample> &ThemeEditorProfile::samplesFor(const Page &page) const
{
    // Without a layout table, or when the table does not know the page's layout, the pointer is
    // null and the ordinary samples are used.
    const PageLayout *layout = layouts ? layouts->find(page.layout) : nullptr;
    // A profile that sets `layouts` must fill uprightSamples too, or an upright page would get an
    // empty list.
    return layout && !layout->isLandscape() ? uprightSamples : samples;
}

ThemeEditorProfile ThemeEditorProfile::of(ProductId product)
{
    switch (product) {
    case ProductId::Card:
        return cardEditor();
    case ProductId::Book:
        return bookEditor();
    case ProductId::Poster:
        return posterEditor();
    // Any product without an editor of its own is treated as a calendar.
    default:
        return calendarEditor();
    }
}

} // namespace tovalin
