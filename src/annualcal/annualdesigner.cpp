/*
 * Sets up the window for annual calendars on top of the general DesignerWindow. A profile
 * describes its fixed traits, the constructor adds the canvas, the imprint page and the commands,
 * and the overrides then react to the page, theme or layout that the user works on. The canvas
 * draws from the session's page and theme, while preview and order are given the session's
 * project.
 */
#include "annualcal/annualdesigner.h"

#include "annualcal/annualpage.h"
#include "common/controls/servicelinks.h"
#include "common/data/installation.h"
#include "common/designer/canvas/samplemonth.h"
#include "common/designer/canvas/stage.h"
#include "common/designer/pages/imprintpage.h"
#include "common/designer/window/designerhead.h"
#include "common/layouts/pagelayout.h"
#include "order/approvaldialog.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/desktop.h"
#include "preview/previews.h"
#include "printing/pages.h"
#include "themes/themeeditors.h"

#include <QPushButton>

namespace tovalin {

namespace {

DesignerProfile annualProfile()
{
    // The annual product has a single, unnamed group of layouts. What is not set here keeps the
    // profile's defaults.
    return {.product = ProductId::Annual,
            .objectName = "picalendarannual",
            .title = "Create a 1 Page Annual Calendar",
            .layouts = {.groups = {{.layouts = annualLayouts().inChooserOrder()}},
                        .bleedNote = LayoutPageProfile::BleedNote::Never,
                        .hiddenWhileEditing = false,
                        .pictureSize = {98, 98}},
            .themes = {.opensWithThemesCategory = true},
            .pictures = {.browser = {.browseCaption = "Browse Images"}},
            .printedPage = printedPage};
}

/// This designer has no controls for the ticks: the page prints with those that another designer left.
void refillCheckLists(Installation &installation)
{
    // Both lists are refilled in one transaction, committed only once the second is done.
    auto transaction = installation.begin();
    for (CheckList list : {CheckList::DesignerProjects, CheckList::DateSets})
        installation.checkLists().refill(list);
    transaction.commit();
}

} // namespace

AnnualDesigner::AnnualDesigner(Installation &installation, const QString &project, QWidget *parent)
    : DesignerWindow(installation, project, annualProfile(), parent)
    , m_page(new AnnualPage(installation))
    , m_imprint(addImprintPage({.sampleLink = "See Sample"}))
{
    stage().add(m_page);
    connectCanvas(m_page);
    // The months are just samples, but a click on a day number in any of them picks the colour for
    // day numbers.
    for (SampleMonth *month : m_page->months())
        onAction(month, &SampleMonth::dayNumberClicked, this, &AnnualDesigner::pickDayNumberColor);
    addCommands();

    refillCheckLists(installation);
    // Last, once the canvas exists and is connected. While the base constructor ran, virtual calls
    // could not yet reach the overrides of this class.
    turnTo(session().number());
}

void AnnualDesigner::addCommands()
{
    head().addStart();
    head().addCommand(serviceButton("Help", installation(), Site::Calendar, "support.html"));
    addCommand(editFontsCommand(), [this] { editFonts(); });
    addCommand(previewCommand(" Preview Calendar"), [this] { preview(); });
    addCommand(orderCommand("Order Calendar"), [this] { order(); });
}

void AnnualDesigner::showPage()
{
    // Hands the canvas both page and theme, since its sample months are coloured by the theme too.
    m_page->display(session().page(), session().theme());
}

void AnnualDesigner::editTheme(ThemeId theme, bool isNew)
{
    runThemeEditor(this, session(), {theme, isNew});
}

void AnnualDesigner::layoutChosen(const PageLayout &layout)
{
    // The warning appears once per window. The order of the tests matters: a layout without full
    // bleed returns before the exchange and leaves the flag alone. The first full bleed layout
    // gets false back, sets the flag and shows the message; the next gets true and returns.
    if (!layout.fullBleed || std::exchange(m_hasWarnedOfTrimming, true))
        return;
    desktop().showMessage(
        this, {"Full Bleed Layouts",
               "Please note, with a full bleed layout your image may get trimmed up to 1/8 of an inch."});
}

void AnnualDesigner::preview()
{
    m_imprint->lowerKind();
    openPreview(this, installation(), ProductId::Annual, session().project());
}

void AnnualDesigner::order()
{
    // Takes the same project as the preview, with the order kind for annual calendars.
    askForApproval(this, installation(), {OrderKind::Annual, session().project()});
}

} // namespace tovalin
