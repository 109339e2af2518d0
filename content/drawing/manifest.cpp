/*
 * Turns each row of a folder's CSV files into a picture that can be drawn later. The drawing is
 * loaded while the row is read, but rendered only when the picture's `draw` is called.
 */
#include "manifest.h"

#include "content/csv.h"
#include "drawing.h"
#include "drawingsources.h"

#include <QDir>

namespace tovalin::content {

StockPicture drawnPicture(const QString &path, const Element &drawing, QSize size)
{
    // The size is part of the recipe, so resizing a picture changes its bytes even when the
    // drawing stays the same.
    const QByteArray recipe =
        QString("%1x%2").arg(size.width()).arg(size.height()).toUtf8() + drawing.toXml();
    // Captures by value, because the function runs after these arguments are gone.
    return {path, recipe, [=] { return renderDrawing(drawing, size); }};
}

Attributes parseValues(const QString &text)
{
    Attributes values;
    // Only the first "=" divides a pair: "a=b=c" gives "a" the value "b=c". A value cannot contain
    // a space.
    for (const QString &pair : text.split(' ', Qt::SkipEmptyParts))
        values.insert(pair.section('=', 0, 0), pair.section('=', 1));
    return values;
}

QList<StockPicture> manifestPictures(const QString &folder)
{
    DrawingSources sources(folder);
    QList<StockPicture> pictures;
    for (const QFileInfo &manifest : QDir(folder).entryInfoList({"*.csv"})) {
        for (const CsvRow &row : readCsv(manifest.filePath())) {
            const Element drawing = sources.load(row.text("drawing"), parseValues(row.text("values")));
            pictures.append(
                drawnPicture(row.text("picture"), drawing, {row.number("width"), row.number("height")}));
        }
    }
    return pictures;
}

} // namespace tovalin::content
