/*
 * Draws one page of a CD-case calendar: the front cover with its caption, or a month with a sample
 * of its days. display() picks the layout, adapts the caption, lets the base class show the page,
 * and only then places and styles the sample month.
 */
#include "cdcasecal/cdcasepage.h"

#include "common/data/rows/page.h"
#include "common/designer/canvas/pictureslot.h"
#include "common/designer/canvas/samplemonth.h"
#include "common/layouts/pagelayout.h"

#include <algorithm>

namespace tovalin {

namespace {

constexpr QRect monthPlace(25, 259, 349, 134);
constexpr int coverCaptionPoints = 11;
constexpr int monthCaptionPoints = 8;

SampleMonthProfile thirtyDays()
{
    // The heights add up to the place: 28 for the heading, 16 for the weekdays and five weeks of
    // 18 make 134, the height of monthPlace.
    return {.weekdays = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"},
            .dayCount = 30,
            .heading = {.height = 28, .textSize = 19},
            .weekdayBar = {.height = 16, .textSize = 9},
            .week = {.height = 18, .textSize = 12}};
}

/// The cover and the months have captions of different sizes.
CaptionProfile captionOf(bool isCover)
{
    CaptionProfile caption = calendarCaption();
    caption.pixelSize = qRound((isCover ? coverCaptionPoints : monthCaptionPoints) * screenPixelsPerPoint);
    return caption;
}

} // namespace

// m_layout starts at the first layout, so display() has one to use even if the first page it gets
// has an unknown code.
CdCasePage::CdCasePage(const Installation &installation, QWidget *parent)
    : PageCanvas(installation, {cdCaseLayouts(), {captionOf(true)}}, parent)
    , m_month(new SampleMonth(thirtyDays(), this))
    , m_layout(&cdCaseLayouts().all().first())
{
    m_month->setObjectName("sampleMonth");
    m_month->setGeometry(monthPlace);
}

void CdCasePage::display(const Page &page, const Theme &theme)
{
    if (const PageLayout *stored = cdCaseLayouts().find(page.layout))
        m_layout = stored;

    const bool isCover = page.number == Page::frontCoverNumber;
    // A copy, because the cover's caption replaces the layout's own and the shared layout must
    // stay as it is for the months.
    PageLayout layout = *m_layout;
    if (isCover)
        layout.captions = {cdCaseCoverCaption};
    captionBox(0).setProfile(captionOf(isCover));
    m_month->setVisible(!isCover);
    showPage(page, theme, &layout);
    if (isCover)
        return;

    // It stands where the order prints the month, and its parts where those print.
    const std::optional<MonthPlaces> printed = printedMonth();
    if (printed)
        m_month->setPlaces(*printed);
    else
        m_month->setGeometry(monthPlace);
    // Read only after the month has been placed, since the test for a photo below depends on it.
    const QRect place = m_month->geometry();
    m_month->setHeading(englishMonthName(page.number));
    m_month->setTheme(theme);
    // The month counts as on a photo only if a single slot contains all of it. isHidden() is asked
    // because isVisible() would be false for every slot while the window itself is not yet shown.
    m_month->setOnPhoto(std::ranges::any_of(findChildren<PictureSlot *>(), [&](const PictureSlot *slot) {
        return !slot->isHidden() && slot->geometry().contains(place);
    }));
}

} // namespace tovalin
