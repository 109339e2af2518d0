#include "printing/themepicture.h"

#include "common/data/installation.h"
#include "common/data/projectfiles.h"
#include "platform/report/pageimage.h"
#include "printing/papers.h"
#include "printing/products/planner.h"

namespace tovalin {

namespace {

constexpr QSize letterAt300Dpi{3300, 2550};
constexpr int bestQuality = 100;

} // namespace

QString writeThemePicture(Installation &installation, const Theme &theme)
{
    PagePlan plan = blankPlan(installation, "themejpg", paper::ofTheLayout);
    plan.values.setRow(Theme::schema.table, Theme::schema.values(theme));

    QString picture = themePicture(theme.name);
    savePageAsJpeg(installation.resolve(picture), runLayout(installation, plan), letterAt300Dpi, bestQuality);
    return picture;
}

} // namespace tovalin
