/*
 * Plans the pages of an order, runs each plan's layout into a sheet and writes the sheets as one
 * PDF with a password.
 */
#include "printing/orderfile.h"

#include "common/data/installation.h"
#include "common/data/projectfiles.h"
#include "platform/core/error.h"
#include "platform/desktop/busy.h"
#include "platform/report/pdffile.h"
#include "printing/pages.h"

namespace tovalin {

QString writeOrderFile(Installation &installation, OrderKind kind, const QString &project,
                       const QString &orderNumber)
{
    // Checked first, so that without a password no page is planned and no file is touched.
    const QString password = installation.service().get().pdfPassword;
    if (password.isEmpty())
        throw Error("The order file cannot be made, because the print service's PDF password is not set.");
    QString path = installation.resolve(ProjectFiles(Product::of(kind), project).orderFile(orderNumber));

    Busy busy;
    QList<Sheet> sheets;
    for (const PagePlan &plan : orderPages(installation, kind, project)) {
        sheets << runLayout(installation, plan);
        // Called after each page, so the windows can repaint during a long order.
        busy.keepPainting();
    }
    busy.waitFor([&] { writePdf(path, sheets, {.title = project.trimmed(), .password = password}); });
    return path;
}

} // namespace tovalin
