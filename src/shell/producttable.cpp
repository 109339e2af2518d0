#include "shell/producttable.h"

#include "platform/core/error.h"
#include "shell/projects/calendarwizards.h"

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

} // namespace

ProductTable productTable()
{
    return {
        {ProductId::Wall, {runWallWizard, missingDesigner}},

        {ProductId::Annual, {runAnnualWizard, missingDesigner}},
        {ProductId::CdCase, {runCdCaseWizard, missingDesigner}},

        {ProductId::Card, {missingWizard, missingDesigner}},
        {ProductId::Poster, {missingWizard, missingDesigner}},

        {ProductId::Book, {missingWizard, missingDesigner}},
    };
}

} // namespace tovalin
