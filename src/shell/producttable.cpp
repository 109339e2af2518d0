/*
 * Pairs each product with its wizard and with a function that opens its designer. The two
 * templates give unrelated designer classes the one signature that the table needs, and decide
 * whether the call waits for the window to close.
 */
#include "shell/producttable.h"

#include "annualcal/annualdesigner.h"
#include "cardposter/carddesigner.h"
#include "cardposter/posterdesigner.h"
#include "cardposter/wizards.h"
#include "cdcasecal/cdcasedesigner.h"
#include "common/controls/openwindows.h"
#include "photobook/bookdesigner.h"
#include "photobook/bookwizard.h"
#include "shell/projects/calendarwizards.h"
#include "wallcal/walldesigner.h"

namespace tovalin {
namespace {

// The designer lives only as long as exec() runs, so it is destroyed before the caller continues.
template <typename Designer>
void runModal(QWidget *parent, Installation &installation, const QString &project)
{
    Designer(installation, project, parent).exec();
}

template <typename Designer>
void openModeless(QWidget *parent, Installation &installation, const QString &project)
{
    auto designer = std::make_unique<Designer>(installation, project, parent);
    // Registered while this function still owns the designer; after the move below, the pointer is
    // empty.
    registerWindow(*designer, ProjectWindow::Designer, project);
    showModeless(std::move(designer));
}

} // namespace

ProductTable productTable()
{
    // For a product without a row, QMap::value() would give empty functions, and calling one
    // throws std::bad_function_call.
    return {
        {ProductId::Wall, {runWallWizard, runModal<WallDesigner>}},
        {ProductId::Annual, {runAnnualWizard, runModal<AnnualDesigner>}},
        {ProductId::CdCase, {runCdCaseWizard, runModal<CdCaseDesigner>}},
        {ProductId::Card, {runCardWizard, openModeless<CardDesigner>}},
        {ProductId::Poster, {runPosterWizard, runModal<PosterDesigner>}},
        {ProductId::Book, {runBookWizard, runModal<BookDesigner>}},
    };
}

} // namespace tovalin
