/*
 * Lays out a year on one tall sheet: photos with captions above, the year across the middle and
 * twelve months below. The arranging function only computes boxes, and the drawing function starts
 * from that same result, so both agree on where things are.
 */
#include "content/layouts/pages/pages.h"

#include "common/layouts/pagelayout.h"
#include "content/layouts/pieces/boxes.h"
#include "content/layouts/pieces/imprint.h"
#include "content/layouts/pieces/months.h"
#include "content/layouts/pieces/photos.h"
#include "content/layouts/pieces/style.h"

namespace tovalin::content {

namespace {

constexpr QSizeF paper{11, 17};
constexpr Stage stage{paper, {11, 8.227}, {0.65, 0.7, 9.7, 6.9}};
// Lies between the bottom of the photos' safe area at 7.6 and the end of the stage at 8.227.
constexpr QRectF lowestCaption{0.9, 7.72, 9.2, 0.4};
// Ends at 9.4, just above the months at 9.5. It shares their left edge and width, on which the
// imprint's alignment below depends.
constexpr QRectF heading{0.6, 8.42, 9.8, 0.98};
constexpr Grid months{{0.6, 9.5, 9.8, 6.9}, 4, 3, 0.2};

/// The year stands in the middle, or moves aside for an imprint.
void yearAndImprint(Draft &draft)
{
    const ImprintFields imprint{"cannualimages", "it_"};
    const Type year = type::year.times(1.9);
    // The year is placed twice under opposite conditions, so that only one of the two shows.
    draft.field("startyear", heading, year).when("not " + imprint.isChosen());
    draft.when(imprint.isChosen(), [&] {
        QRectF rest = heading;
        // The panel is as wide as two month cells and cut from the right, which lines it up with
        // the last two columns of months. What is left of the heading holds the year.
        const QRectF panel = takeRight(rest, months.span(2, 3).width(), months.gap);
        draft.field("startyear", rest, year);
        draft.rectangle(panel, color::panel).rounded(0.06);
        imprint.place(draft, panel);
    });
}

} // namespace

Arrangement arrangeAnnualPage(const PageLayout &layout)
{
    Arrangement arrangement = arrangePhotos(layout, stage);
    arrangement.hangCaption(lowestCaption, 0.2);
    for (int month = 0; month < months.count(); ++month)
        arrangement.months.append(months.cell(month));
    return arrangement;
}

Layout annualPage(const PageLayout &layout)
{
    const Arrangement arrangement = arrangeAnnualPage(layout);
    Draft draft(paper);
    captionedPhotos(draft, "cannualimages.it_img", "cannualimages.it_caption", arrangement);
    yearAndImprint(draft);
    yearOfMonths(draft, arrangement.months, 1.2);
    draft.field("watermarktext", centeredOn(stage.safe.center(), {8, 2}), {96, true, Qt::gray})
        .turned(-25)
        .faded(0.4);
    return draft.layout(layout.reportName);
}

} // namespace tovalin::content
