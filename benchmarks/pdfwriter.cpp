/*
 * Times the writing of a password-protected PDF file, with 117 photos on 27 pages, against img2pdf
 * and qpdf on the same photos. The sheets are built beforehand, so our figure covers writePdf()
 * alone.
 */
#include "pdfreference.h"
#include "platform/report/pdffile.h"
#include "platform/report/sheet.h"

namespace tovalin::bench {

namespace {

/// Deals the photos out over the pages, three to a row, each over a caption.
QList<Sheet> pagesOf(const QStringList &photos, int pageCount)
{
    QList<Sheet> pages(pageCount, {.layout = {.name = "bench", .size = {112900, 87900}}});
    for (int i = 0; i < photos.size(); ++i) {
        Sheet &page = pages[i % pageCount];
        // With 27 pages, photo 30 goes to page index 3 as its second, place 1. Of 117 photos, the
        // first nine pages get five and the others four.
        const int place = i / pageCount;
        const QString name = QString("photo%1").arg(place);
        // Place 4 is the second column of the second row, at 40000, 46000. The rows lie 38000
        // apart, which leaves room for a caption of 5000 under a picture of 24000.
        const QRectF box(5000 + place % 3 * 35000, 8000 + place / 3 * 38000, 32000, 24000);
        page.values.set(name, photos[i]);
        page.layout.objects << LayoutObject{.objtype = ObjectType::Picture, .expr = name, .box = box}
                            << LayoutObject{.objtype = ObjectType::Field,
                                            .expr = name,
                                            .box = {box.bottomLeft(), QSizeF(box.width(), 5000)}};
    }
    return pages;
}

const Row pdfWriter("pdf-writer", 0.75, [](const QString &scratch) {
    const QStringList photos = makePhotos(scratch, 117, {2400, 1800});
    const QList<Sheet> pages = pagesOf(photos, 27);
    return compare(timed([&] { writePdf(scratch + "/ours.pdf", pages, {.password = "bench"}); }),
                   pdfReference(photos, scratch));
});

} // namespace

} // namespace tovalin::bench
