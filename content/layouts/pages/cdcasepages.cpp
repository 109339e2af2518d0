/*
 * Builds the CD-case calendar's pages in inches: a month or cover page, a two-column list of lines
 * and a blank page. cdCasePage() gets its boxes from arrangeCdCasePage(), asks once whether a
 * photo lies behind the foot, and hands that answer to both the month and the cover title.
 * monthParts() divides the foot for the arrangement and for the printed month alike, so the two
 * agree on where the title, days and caption lie.
 */
#include "content/layouts/pages/pages.h"

#include "common/layouts/pagelayout.h"
#include "content/layouts/pieces/boxes.h"
#include "content/layouts/pieces/months.h"
#include "content/layouts/pieces/photos.h"
#include "content/layouts/pieces/style.h"
#include "platform/report/expression.h"

namespace tovalin::content {

namespace {

const QString pictures = "ccdcaseimages.it_img";
const QString caption = "ccdcaseimages.it_caption";
constexpr QSizeF paper{4.787, 5.537};
// The safe area ends at 2.98, which is 0.16 above the foot. Photos of a layout that is not
// full-bleed therefore stay clear of the foot, while full-bleed ones may run under it.
constexpr Stage stage{paper, paper, {0.3, 0.3, paper.width() - 0.6, 2.68}};

/// Everything below the photos.
constexpr QRectF foot{0.3, 3.14, paper.width() - 0.6, 2.18};

struct MonthParts {
    QRectF title;
    QRectF days;
    QRectF caption;
};

// Title and caption are cut off first and the days get what is left: 2.18 - 0.31 - 0.02 - 0.18 -
// 0.03 = 1.64.
MonthParts monthParts()
{
    QRectF rest = foot;
    const QRectF title = takeTop(rest, 0.31, 0.02);
    const QRectF captionLine = takeBottom(rest, 0.18, 0.03);
    return {title, rest, captionLine};
}

// An empty `onPhoto` means that no photo lies behind the foot, and the days' panel is then opaque;
// otherwise a little of the photo shows through.
void month(Draft &draft, const QString &onPhoto)
{
    const MonthParts parts = monthParts();
    draft.field(monthAndYearExpression, parts.title, type::month).platedWhen(onPhoto);
    numberMonth(draft, parts.days,
                {.cell = "sday%1 + holidaymark[%1]",
                 .textScale = 1.05,
                 .bar = always,
                 .panelOpacity = onPhoto.isEmpty() ? 1 : 0.88,
                 .note = "phonenumbers.sedit%1"});
    draft.field(caption, parts.caption, type::caption.times(0.75)).platedWhen(onPhoto);
}

/// The caption stands where the designer shows it, and the year below it; on a photo small, to hide little.
void coverTitle(Draft &draft, const PageLayout &layout, const QString &onPhoto)
{
    const double yearScale = onPhoto.isEmpty() ? 1.7 : 0.9;
    constexpr double captionHeight = 0.52;
    // Carries the designer's position over as a share of the page's height. A centre 70% of the
    // way down gives 0.7 * 5.537 = 3.88, so the caption runs from 3.62 to 4.14 and the year gets
    // the rest, down to the foot's bottom.
    const double captionMiddle = paper.height() * cdCaseCoverCaption.center().y() / layout.page.height();
    QRectF rest = inset(foot, 0.1, 0);
    rest.setTop(captionMiddle - captionHeight / 2);
    draft.field(caption, takeTop(rest, captionHeight, 0.04), type::caption.times(1.3)).platedWhen(onPhoto);
    draft.field("startyear", rest, type::year.times(yearScale)).aligned(Qt::AlignTop).platedWhen(onPhoto);
}

} // namespace

Arrangement arrangeCdCasePage(const PageLayout &layout)
{
    const MonthParts parts = monthParts();
    Arrangement arrangement = arrangePhotos(layout, stage);
    // The month's own boxes stand in for the layout's captions, which arrangePhotos() drops.
    arrangement.captions = {parts.caption};
    arrangement.months = {parts.title | parts.days};
    return arrangement;
}

Layout cdCasePage(const PageLayout &layout)
{
    const Arrangement arrangement = arrangeCdCasePage(layout);
    const QString onPhoto = photoBehind(foot, pictures, arrangement);

    Draft draft(paper);
    background(draft);
    framedPhotos(draft, pictures, arrangement, {0.04, true});
    draft.when("pickedmonthnumber", [&] { month(draft, onPhoto); });
    draft.when("not pickedmonthnumber", [&] { coverTitle(draft, layout, onPhoto); });
    return draft.layout(layout.reportName);
}

Layout cdCaseDatesPage()
{
    constexpr int linesPerColumn = 16;

    Draft draft(paper);
    QRectF rest = inset(draft.page(), 0.3);
    draft.field(monthAndYearExpression, takeTop(rest, 0.42), type::month.times(1.15)).aligned(Qt::AlignLeft);
    draft.rectangle(takeTop(rest, 0.02, 0.05), color::accent);
    const Grid columns{rest, 2, 1, 0.18};
    for (int line = 0; line < 2 * linesPerColumn; ++line) {
        const QRectF box =
            Grid{columns.cell(line / linesPerColumn), 1, linesPerColumn}.cell(line % linesPerColumn);
        draft
            .field(QString("phonenumbers.sedit%1").arg(line + 1), inset(box, 0, 0.01), {8, false, color::ink})
            .aligned(Qt::AlignLeft);
        draft.line(box.bottomLeft(), box.bottomRight());
    }
    return draft.layout("cdcalendar4");
}

Layout cdCaseBlankPage()
{
    return Draft(paper).layout("cdcalendarpdfblank");
}

} // namespace tovalin::content
