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

/// Room for the longer side of a letter, on paper and at 300 dpi.
constexpr QSizeF letterWidth{paper::letter.width(), paper::letter.width()};
constexpr QSize longestSide{3300, 3300};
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
    const QString chosen = installation.resolve(theme.backgroundPicture);
    requirePicture(chosen);

    // On paper of the picture's own shape nothing is cut off, so that every product's page, upright or on
    // its side, shows the part of it that it showed before the theme had a picture of its own.
    const QSizeF shape = QSizeF(pictureSize(chosen)).scaled(letterWidth, Qt::KeepAspectRatio);
    PagePlan plan = blankPlan(installation, "themejpg", shape);
    setRow(plan.values, Theme::schema, theme);

    QString picture = unusedPicture(installation, theme.name.trimmed());
    savePageAsJpeg(installation.resolve(picture), runLayout(installation, plan), longestSide, bestQuality);
    return picture;
}

} // namespace tovalin
