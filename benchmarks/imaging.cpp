/*
 * Times two picture operations on 12-megapixel photos against command-line tools: thumbnails of
 * 120 photos against vipsthumbnail, and an oil painting of one photo against convert. The photos
 * are made before the clock starts, and the figures are medians of three rounds.
 */
#include "comparison.h"

#include "platform/core/error.h"
#include "platform/imaging/effects.h"
#include "platform/imaging/picturefile.h"
#include "platform/imaging/thumbnails.h"

#include <QDir>

namespace tovalin::bench {
namespace {

constexpr QSize twelveMegapixels(4000, 3000);

const Row thumbnails("thumbnails", 0.2, [](const QString &scratch) {
    constexpr int side = 235;
    const QStringList photos = makePhotos(scratch, 120, twelveMegapixels);
    QDir(scratch).mkdir("small");

    const auto ours = [&] {
        // A short count ends the row with an exception, since thumbnails left out would make our
        // time look better than it is.
        if (Thumbnails::make(filesIn(scratch), side).count() != photos.size())
            throw Error("Thumbnails are missing");
    };
    const auto reference = [&] {
        // vipsthumbnail takes a relative output name from the folder of the photo, hence the
        // "small" folder made in the scratch folder.
        run("vipsthumbnail", photos + QStringList{"-s", QString::number(side), "-o", "small/%s.jpg"});
    };
    return compare(timed(ours), timed(reference), 3);
});

// Both sides read the photo and write the result.
const Row oilPaint("oil-paint", 0.25, [](const QString &scratch) {
    const QString photo = makePhotos(scratch, 1, twelveMegapixels).first();
    const QString result = scratch + "/painted.jpg";
    return compare(
        timed([&] { saveJpeg(effects::oilPaint(loadPicture(photo), 10), result, JpegQuality{92}); }),
        timed([&] {
            run("convert", {photo, "-paint", "5", "-quality", "92", result});
        }),
        3);
});

} // namespace
} // namespace tovalin::bench
