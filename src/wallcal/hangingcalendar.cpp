/*
 * Builds the calendar as a column: the page canvas, and beneath it a strip with the top of a
 * sample month. Two loop pictures lie over the column, outside its layout, and showPage() decides
 * which of them is seen. Each page turn has to pass through showPage(), because canvas size, theme
 * and heading depend on the page.
 */
#include "wallcal/hangingcalendar.h"

#include "common/controls/picturecontrols.h"
#include "common/data/rows/page.h"
#include "common/designer/canvas/binding.h"
#include "common/designer/canvas/pagecanvas.h"
#include "common/designer/canvas/samplemonth.h"
#include "common/layouts/pagelayout.h"

#include <QVBoxLayout>

namespace tovalin {

namespace {

constexpr int coverLoopsAbove = 8; ///< how far the loops stand out over the cover
constexpr int monthLoopsAbove = 9; ///< how far they reach into the photo page
constexpr int seam = 4;
constexpr QMargins datePageMargins(16, 14, 16, 0);

SampleMonthProfile dateStrip()
{
    return {.weekdays = englishWeekdayNames(),
            .heading = {.height = 40, .textSize = 24},
            .weekdayBar = {.height = 20, .textSize = 10},
            .week = {.height = 46, .textSize = 12},
            .dayAlignment = Qt::AlignLeft | Qt::AlignTop,
            .hasGrid = true,
            .barIsOptional = true};
}

} // namespace

HangingCalendar::HangingCalendar(const Installation &installation, QWidget *parent)
    : QWidget(parent)
    , m_canvas(new PageCanvas(installation, {wallLayouts(), {calendarCaption()}}, this))
    , m_datePage(new Paper(installation, this))
    , m_month(new SampleMonth(dateStrip()))
{
    m_datePage->setObjectName("dateStrip");
    auto *datePage = new QVBoxLayout(m_datePage);
    datePage->setContentsMargins(datePageMargins);
    datePage->addWidget(m_month);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, coverLoopsAbove, 0, 0);
    column->setSpacing(seam);
    column->addWidget(m_canvas, 0, Qt::AlignHCenter);
    column->addWidget(m_datePage, 0, Qt::AlignHCenter);
    setFixedWidth(m_canvas->width()); // some layouts' pages are a little narrower

    // The bindings take width(), so they are made after setFixedWidth(). Being the youngest
    // children, they are also stacked above the canvas and the strip.
    const auto bind = [&](const QString &loop) {
        return new Binding(stockPicture(installation, loop), Qt::Horizontal, width(), this);
    };
    m_coverBinding = bind("images\\bindercover.gif");
    m_monthBinding = bind("images\\bindersingle.gif");
}

void HangingCalendar::showPage(const Page &page, const Theme &theme)
{
    const bool isCover = page.number == Page::frontCoverNumber;
    m_canvas->showPage(page, theme);
    m_coverBinding->setVisible(isCover);
    m_monthBinding->setVisible(!isCover);
    m_datePage->setVisible(!isCover);
    if (isCover)
        return;

    // With a canvas 300 high the loops start at y = 8 + 300 - 9 = 299, nine pixels above the photo
    // page's lower edge at 308. The canvas must already show the page, since its size may change
    // with the layout.
    m_monthBinding->move(0, coverLoopsAbove + m_canvas->height() - monthLoopsAbove);
    m_datePage->setFixedWidth(m_canvas->width());
    m_datePage->setBackground(theme);
    m_month->setTheme(theme);
    // A month's page number is also its month number. The year is worked out from the start, as a
    // calendar that begins in mid-year runs into the next.
    m_month->setHeading(englishMonthName(page.number) + ' '
                        + QString::number(page.start.yearOf(page.number)));
}

} // namespace tovalin
