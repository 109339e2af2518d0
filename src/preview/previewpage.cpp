/*
 * Runs the layout of one page plan and shows the sheet until the user closes it; the overload for
 * a project's page first makes that plan from the stored row and side.
 */
#include "preview/previewpage.h"

#include "common/data/installation.h"
#include "platform/report/previewer.h"

namespace tovalin {

Page PreviewedPage::row() const
{
    return installation.pages(Product::of(product)).get(project, number);
}

void previewPage(QWidget *parent, Installation &installation, const PagePlan &plan, const QString &title)
{
    Previewer({runLayout(installation, plan)}, title, parent).exec();
}

void previewPage(QWidget *parent, const PreviewedPage &page, Side side)
{
    const PagePlan plan = previewPlan(page.installation, page.product, page.project, page.number, side);
    previewPage(parent, page.installation, plan, page.project);
}

} // namespace tovalin
