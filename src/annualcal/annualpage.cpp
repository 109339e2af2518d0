/*
 * Builds the annual canvas: the picture area of PageCanvas with a strip of sample months laid out
 * along its foot. Displaying a page passes it to the base canvas and the theme to the months as
 * well, so both parts change together.
 */
#include "annualcal/annualpage.h"

#include "common/data/calendarstart.h"
#include "common/designer/canvas/samplemonth.h"
#include "common/layouts/pagelayout.h"

#include <QHBoxLayout>

namespace tovalin {

namespace {

constexpr int monthCount = 3;
// Used both for the canvas profile and for the layout's top margin, which must agree, or the
// months would not sit in the strip kept for them.
constexpr int footHeight = 104;
constexpr int gap = 10;

// Fourteen days make two rows of seven. With heading and weekday bar that is 28 + 15 + 2 * 22 = 87
// high, within the 94 that the foot leaves above its bottom gap.
SampleMonthProfile fortnight()
{
    return {.weekdays = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"},
            .dayCount = 14,
            .heading = {.height = 28, .textSize = 15},
            .weekdayBar = {.height = 15, .textSize = 7},
            .week = {.height = 22, .textSize = 11},
            .daysTakeThemeFace = false};
}

} // namespace

AnnualPage::AnnualPage(const Installation &installation, QWidget *parent)
    : PageCanvas(installation, {annualLayouts(), {calendarCaption()}, footHeight, false}, parent)
{
    auto *foot = new QHBoxLayout(this);
    // Computed once from the height that the base constructor has set; a later change of height
    // would not move the months.
    foot->setContentsMargins(gap, height() - footHeight, gap, gap);
    foot->setSpacing(gap);
    for (int number = 1; number <= monthCount; ++number) {
        auto *month = new SampleMonth(fortnight());
        month->setObjectName(QString("sampleMonth%1").arg(number));
        month->setHeading(englishMonthName(number));
        // Ignoring the width hint, together with the equal stretch below, makes the months equally
        // wide whatever their content.
        month->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        foot->addWidget(month, 1);
        m_months << month;
    }
}

void AnnualPage::display(const Page &page, const Theme &theme)
{
    showPage(page, theme);
    for (SampleMonth *month : std::as_const(m_months))
        month->setTheme(theme);
}

} // namespace tovalin
