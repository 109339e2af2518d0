#include "shell/producttable.h"

#include "annualcal/annualdesigner.h"
#include "cdcasecal/cdcasedesigner.h"
#include "photobook/bookdesigner.h"
#include "photobook/bookwizard.h"
#include "platform/core/error.h"
#include "shell/projects/calendarwizards.h"
#include "wallcal/walldesigner.h"

namespace tovalin {
namespace {

QString missingWizard(QWidget *, Installation &)
{
    throw Error("This version of Tovalin cannot create this product.");
}

void missingDesigner(QWidget *, Installation &, const QString &project)
{
    throw Error("This version of Tovalin has no designer for " + project + '.');
}

template <typename Designer>
void runModal(QWidget *parent, Installation &installation, const QString &project)
{
    Designer(installation, project, parent).exec();
}

} // namespace

ProductTable productTable()
{
    return {
        {ProductId::Wall, {runWallWizard, runModal<WallDesigner>}},

        {ProductId::Annual, {runAnnualWizard, runModal<AnnualDesigner>}},
        {ProductId::CdCase, {runCdCaseWizard, runModal<CdCaseDesigner>}},

        {ProductId::Card, {missingWizard, missingDesigner}},
        {ProductId::Poster, {missingWizard, missingDesigner}},

        {ProductId::Book, {runBookWizard, runModal<BookDesigner>}},
    };
}

} // namespace tovalin
