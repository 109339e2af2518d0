#include "printing/orderfile.h"

#include "common/data/installation.h"
#include "common/data/projectfiles.h"
#include "platform/core/error.h"
#include "platform/report/pdffile.h"
#include "printing/pages.h"

namespace tovalin {

QString writeOrderFile(Installation &installation, OrderKind kind, const QString &project,
                       const QString &orderNumber, const std::function<void()> &keepAlive)
{
    const QString password = installation.service().get().pdfPassword;
    if (password.isEmpty())
        throw Error("The order file cannot be made, because the print service's PDF password is not set.");
    QString path = installation.resolve(ProjectFiles(Product::of(kind), project).orderFile(orderNumber));

    QList<Sheet> sheets;
    for (const PagePlan &plan : orderPages(installation, kind, project)) {
        sheets << runLayout(installation, plan);
        if (keepAlive)
            keepAlive();
    }
    writePdf(path, sheets, {.title = project.trimmed(), .password = password, .keepAlive = keepAlive});
    return path;
}

} // namespace tovalin
