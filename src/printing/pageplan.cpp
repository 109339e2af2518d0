/*
 * Turns a page plan into a sheet: reads the layout file, attaches the values and, if the plan has
 * a styling, restyles the layout.
 */
#include "printing/pageplan.h"

#include "common/data/installation.h"
#include "common/data/placeholders.h"
#include "engine/rowvalues.h"

namespace tovalin {

Sheet runLayout(Installation &installation, const PagePlan &plan)
{
    const QString path = installation.resolve(layoutFileName(plan.layout));
    const Layout stored = readLayout(path);

    Sheet sheet{stored, plan.values, plan.paper};
    // The folders are captured by value, because the sheet is returned and its locator runs after
    // this call.
    sheet.values.setPictureLocator([folders = installation.folders()](const QString &picture) {
        return holdsPicture(picture) ? folders.resolve(picture) : QString();
    });
    if (plan.styling) {
        setRow(sheet.values, Theme::schema, plan.styling->theme);
        restyle(sheet.layout, *plan.styling);
        // Running the same style again changes nothing and so does not rewrite the file.
        if (sheet.layout != stored)
            writeLayout(path, sheet.layout);
    }
    return sheet;
}

} // namespace tovalin
