/*
 * Creates, lists and removes the rows that make up a project across the tables of an Installation.
 * The first createProject() turns one model page into a numbered list and hands it to the second,
 * which does the writing. Creation and removal begin a transaction before their first change and
 * commit after the last, so an exception in between skips the commit.
 */
#include "common/data/projects.h"

#include "common/data/installation.h"

namespace tovalin {

QList<SavedProject> listProjects(Installation &installation)
{
    const auto saved = installation.savedProjects();
    QList<SavedProject> projects;
    for (const QString &name : saved.projects())
        projects += saved.all(name);
    return projects;
}

void createProject(Installation &installation, const Product &product, const Page &model)
{
    // A wall calendar gets 14 copies, numbered 0 to 13.
    QList<Page> pages(product.pageCount, model);
    for (int number = 0; number < pages.size(); ++number)
        pages[number].number = number;
    createProject(installation, product, model.project, pages);
}

void createProject(Installation &installation, const Product &product, const QString &name,
                   const QList<Page> &pages)
{
    auto transaction = installation.begin();
    // Each page is copied, so pages of another project can be passed in and the caller's stay
    // unchanged. Their numbers must be right already, since they also become the months of the day
    // rows.
    for (Page page : pages) {
        page.project = name;
        installation.pages(product).append(page);
        if (product.hasDays) {
            installation.dayPictures().append({.project = name, .month = page.number});
            installation.dayTexts().append({.project = name, .month = page.number});
        }
    }
    if (product.hasDayCells)
        installation.dayCells().append({.project = name});
    installation.savedProjects().append({name, product.kind});
    transaction.commit();
}

void recordProjectKind(Installation &installation, const Product &product, const QString &name)
{
    installation.savedProjects().updateAll(name, [&](SavedProject &row) { row.kind = product.kind; });
}

void removeProjectRows(Installation &installation, const QString &name)
{
    auto transaction = installation.begin();
    // The product is not known here, so the name is removed from the page table of every product.
    for (const Product &product : Product::all())
        installation.pages(product).remove(name);
    installation.usedPictures(name).forgetAll();
    installation.dayCells().remove(name);
    installation.dayPictures().remove(name);
    installation.dayTexts().remove(name);
    installation.savedProjects().remove(name);
    installation.checkLists().forget(name);
    transaction.commit();
}

} // namespace tovalin
