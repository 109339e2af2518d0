#include "common/designer/pagesession.h"

#include "common/data/installation.h"
#include "common/data/product.h"
#include "common/data/projectfiles.h"
#include "common/designer/editing/slotedit.h"
#include "platform/core/error.h"

namespace tovalin {

PageSession::PageSession(Installation &installation, const Product &product, const QString &project)
    : m_installation(installation)
    , m_product(product)
    , m_project(project.trimmed())
{
    const QList<Page> pages = rows().all(m_project);
    if (pages.isEmpty())
        throw Error(QString("The project \"%1\" cannot be opened: it has no pages.").arg(m_project));
    m_number = pages.first().number;
}

Page PageSession::page(int number) const
{
    return rows().get(m_project, number);
}

Theme PageSession::themeOf(const Page &page) const
{
    return m_installation.themes().forPage(m_product, page.theme);
}

void PageSession::turnTo(int number)
{
    m_number = page(number).number;
    Q_EMIT changed();
}

void PageSession::changePage(int number, const Change<Page> &change)
{
    rows().update(m_project, number, change);
    Q_EMIT changed();
}

void PageSession::changeAllPages(const Change<Page> &change)
{
    rows().updateAll(m_project, change);
    Q_EMIT changed();
}

void PageSession::changeTheme(const Change<Theme> &change)
{
    m_installation.themes().update(theme().id, change);
    Q_EMIT changed();
}

EditedSlot PageSession::photoSlot(int slot) const
{
    const QString file = ProjectFiles(m_product, m_project).slotPicture(m_number, slot);
    return {.picture = page().pictures.at(slot - 1),
            .projectPicture = file,
            .workingCopy = workingCopy(file),
            .store = [rows = rows(), project = m_project, number = m_number, slot](const QString &path) {
                rows.update(project, number, [&](Page &page) { page.pictures.at(slot - 1) = path; });
            }};
}

EditedSlot PageSession::imprintSlot() const
{
    return {.picture = page().imprint.picture,
            .projectPicture = ProjectFiles(m_product, m_project).imprintPicture(m_number),
            .workingCopy = {},
            .store = [rows = rows(), project = m_project, number = m_number](const QString &path) {
                rows.update(project, number, [&](Page &page) { page.imprint.picture = path; });
            }};
}

ProjectRows<Page> PageSession::rows() const
{
    return m_installation.pages(m_product);
}

} // namespace tovalin
