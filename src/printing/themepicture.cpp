#include "printing/themepicture.h"

#include "common/data/installation.h"
#include "common/data/projectfiles.h"
#include "engine/rowvalues.h"
#include "platform/imaging/picturefile.h"
#include "platform/report/pageimage.h"
#include "printing/papers.h"
#include "printing/products/planner.h"

#include <QFileInfo>
#include <QSet>

namespace tovalin {

namespace {

constexpr QSize letterAt300Dpi{3300, 2550};
constexpr int bestQuality = 100;

/// Themes may have equal names, and a renamed theme keeps its picture. One whose picture has gone missing
/// must not get another's when the file comes back.
QString unusedPicture(Installation &installation, const QString &themeName)
{
    QSet<QString> taken;
    for (const Theme &theme : installation.themes().all())
        taken.insert(installation.resolve(theme.backgroundPicture).toLower());
    const auto isTaken = [&](const QString &picture) {
        const QString file = installation.resolve(picture);
        return taken.contains(file.toLower()) || QFileInfo::exists(file);
    };

    QString picture = themePicture(themeName);
    for (int number = 2; isTaken(picture); ++number)
        picture = themePicture(themeName + ' ' + QString::number(number));
    return picture;
}

} // namespace

QString writeThemePicture(Installation &installation, const Theme &theme)
{
    // The layout would leave out a picture that it cannot read, and give a blank page.
    requirePicture(installation.resolve(theme.backgroundPicture));

    PagePlan plan = blankPlan(installation, "themejpg", paper::ofTheLayout);
    setRow(plan.values, Theme::schema, theme);

    QString picture = unusedPicture(installation, theme.name.trimmed());
    savePageAsJpeg(installation.resolve(picture), runLayout(installation, plan), letterAt300Dpi, bestQuality);
    return picture;
}

} // namespace tovalin
