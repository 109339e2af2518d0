/*
 * Sets up the designer window for CD-case calendars, with a sample page on the stage and a tab for
 * the sets of dates. The constructor builds these parts first and then turns to a page, which
 * showPage() fills from the session. Preview and order are given the project's name rather than
 * the window's contents, so the ticks of the dates tab are stored before either opens.
 */
#include "cdcasecal/cdcasedesigner.h"

#include "cdcasecal/cdcasepage.h"
#include "common/controls/servicelinks.h"
#include "common/designer/canvas/samplemonth.h"
#include "common/designer/canvas/stage.h"
#include "common/designer/pages/datespage.h"
#include "common/designer/window/designerhead.h"
#include "common/layouts/pagelayout.h"
#include "dates/editdates.h"
#include "order/approvaldialog.h"
#include "platform/desktop/actions.h"
#include "preview/previews.h"
#include "printing/pages.h"
#include "themes/themeeditors.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace tovalin {

namespace {

DesignerProfile cdCaseProfile()
{
    // "Apply All" begins with the page after the front cover, so the cover is left out.
    return {.product = ProductId::CdCase,
            .objectName = "cdcase",
            .title = "Create a CD Case Calendar",
            .pageTabs = calendarTabs(),
            .layouts = {.groups = {{.layouts = cdCaseLayouts().inChooserOrder()}},
                        .bleedNote = LayoutPageProfile::BleedNote::AfterChoice,
                        .hiddenWhileEditing = false,
                        .pictureSize = {98, 112}},
            .themes = {.perPage = {{.applyToAllCaption = "Apply  All",
                                    .applyToAllTip = "Apply Theme to All Months",
                                    .undoTip = "Apply Theme to Current Month",
                                    .firstPageOfAll = Page::frontCoverNumber + 1}}},
            .pictures = {.browser = {.listings = BrowserProfile::Listings::UnusedOrAll},
                         .drop = {.recordsSources = true},
                         .panel = {.turnsHideZoomOut = true}},
            .printedPage = printedPage};
}

} // namespace

CdCaseDesigner::CdCaseDesigner(Installation &installation, const QString &project, QWidget *parent)
    : DesignerWindow(installation, project, cdCaseProfile(), parent)
{
    addPage();
    addDatesPage();
    addCommands();
    // This must come last: showPage() uses m_page and m_dates, which point to nothing usable until
    // addPage() and addDatesPage() have run.
    turnTo(session().page().start.month);
}

void CdCaseDesigner::addPage()
{
    m_page = new CdCasePage(installation());
    stage().add(m_page);
    connectCanvas(m_page);
    onAction(m_page->month(), &SampleMonth::dayNumberClicked, this, &CdCaseDesigner::pickDayNumberColor);

    constexpr int airAroundNote = 8;
    QLabel *note = pageHint("positionNote", "* Please choose preview to see actual day positioning");
    // The sample month has the same 30 days whatever the month, hence the note. It is kept on one
    // line.
    note->setWordWrap(false);
    note->setMargin(airAroundNote);
    stage().add(note);
}

void CdCaseDesigner::addDatesPage()
{
    m_dates = new DatesPage(
        installation(), session().project(),
        {.heading = "Check Date Sets to Print",
         .editDates = {"editDates", "Add or Edit Dates", "Edit Calendar Dates", "editbutton.bmp"},
         .hasHolidaySymbol = true});
    onAction(m_dates, &DatesPage::editDatesClicked, this, &CdCaseDesigner::editDates);
    tools().addTab(m_dates, "Dates");
}

void CdCaseDesigner::addCommands()
{
    head().addStart();
    head().addCommand(serviceLink("Help", installation(), Site::Calendar, "support.html"));
    addCommand(editFontsCommand(), [this] { editFonts(); });
    addCommand(previewCommand("  Preview"), [this] { preview(); });
    addCommand(orderCommand("Order Calendar", "Order Calendar"), [this] { order(); });
}

void CdCaseDesigner::showPage()
{
    const Theme theme = session().theme();
    m_page->display(session().page(), theme);
    // The dates tab takes over the theme's style for day numbers, so it has to follow each change
    // of page or theme.
    m_dates->setDayNumberStyle(theme.dayNumbers);
}

void CdCaseDesigner::editTheme(ThemeId theme, bool isNew)
{
    // The theme that the editor returns is not used here: showPage() takes its theme from the
    // session alone.
    runThemeEditor(this, session(), {theme, isNew});
}

void CdCaseDesigner::editDates()
{
    const Page page = session().page();
    // The front cover has no month whose dates could be edited, so there the button does nothing.
    if (page.number != Page::frontCoverNumber)
        editCdCaseDates(this, installation(), {session().project(), page.number, page.start});
}

void CdCaseDesigner::preview()
{
    // The ticks may so far exist only in the tab, and the preview is told no more than the project
    // and the page, so they are stored first.
    m_dates->storeTicks();
    openPreview(this, installation(), ProductId::CdCase, session().project(), session().number());
}

void CdCaseDesigner::order()
{
    // As in preview(), the ticks are stored before the approval dialog opens. No page number goes
    // along, since the order is for the whole project.
    m_dates->storeTicks();
    askForApproval(this, installation(), {OrderKind::CdCase, session().project()});
}

} // namespace tovalin
