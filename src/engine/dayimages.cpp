/*
 * Copies a month's stored cell pictures into the page values, and clears stored paths whose files
 * no longer exist.
 */
#include "engine/dayimages.h"

#include "common/data/installation.h"
#include "platform/report/pagevalues.h"

#include <QFileInfo>

namespace tovalin {

void loadDayImages(PageValues &values, Installation &installation, const QString &project, int month)
{
    // An empty row still sets the values, so nothing from a month loaded earlier remains.
    const DayPictures row = installation.dayPictures().find(project, month).value_or(DayPictures());
    int cell = 0;
    for (const QString &picture : row.cells)
        values.set(QString("dimg%1").arg(++cell), picture);
}

void forgetMissingDayImages(Installation &installation, const QString &project, int month)
{
    // Without a row there is nothing to clear, so no update is started.
    if (!installation.dayPictures().find(project, month))
        return;
    installation.dayPictures().update(project, month, [&](DayPictures &row) {
        for (QString &picture : row.cells) {
            if (!picture.isEmpty() && !QFileInfo::exists(installation.resolve(picture)))
                picture.clear();
        }
    });
}

} // namespace tovalin
