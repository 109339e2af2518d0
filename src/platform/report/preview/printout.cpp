/*
 * Sends the sheets that a printer's settings select to it as one job. The range is settled before
 * the job begins, so one that matches no page prints nothing. A single painter then goes from page
 * to page, with one set of decoded pictures for them all, and an error on the way aborts the job.
 */
#include "platform/report/preview/printout.h"

#include "platform/core/error.h"
#include "platform/report/painting/pagepainter.h"
#include "platform/report/painting/placement.h"
#include "platform/report/sheet.h"

#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>

namespace tovalin {

namespace {

QList<Sheet> selectedPages(const QPrinter &printer, const QList<Sheet> &pages)
{
    const QPageRanges ranges = printer.pageRanges();
    QList<Sheet> selected;
    for (int i = 0; i < pages.size(); ++i) {
        if (ranges.isEmpty() || ranges.contains(i + 1))
            selected << pages[i];
    }
    return selected;
}

QRectF placeOnSheet(const QPrinter &printer, const Sheet &page)
{
    const QRectF printable(QPointF(), printer.pageRect(QPrinter::DevicePixel).size());
    // Bounding the true size by the printable one can only shrink it. A sheet of 80000 x 100000 is
    // 4800 x 6000 dots at 600 dpi; in a printable 4800 x 5700 it becomes 4560 x 5700.
    const QSizeF trueSize = page.size() * printer.resolution() / layoutUnitsPerInch;
    return aligned(trueSize.scaled(trueSize.boundedTo(printable.size()), Qt::KeepAspectRatio), printable,
                   Qt::AlignCenter);
}

} // namespace

void printPages(QPrinter &printer, const QList<Sheet> &pages)
{
    const QList<Sheet> selected = selectedPages(printer, pages);
    if (selected.isEmpty())
        throw Error("None of the pages is in the range that you chose.");
    const QString destination =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    const auto require = [&](bool done) {
        if (!done)
            throw Error::file("print to", destination, "the job was not accepted");
    };

    DecodedPictures pictures;
    QPainter painter;
    // Declared after the painter, so on a throw it runs first, while the painter still exists.
    auto abandon = qScopeGuard([&printer] { printer.abort(); });
    for (const Sheet &page : selected) {
        const bool wide = page.size().width() > page.size().height();
        // QPrinter applies an orientation to the page begun next, and the printable area read
        // below follows it.
        printer.setPageOrientation(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
        require(painter.isActive() ? printer.newPage() : painter.begin(&printer));
        paintPage(painter, placeOnSheet(printer, page), page, pictures);
    }
    abandon.dismiss();
    require(painter.end() && printer.printerState() != QPrinter::Error);
}

} // namespace tovalin
