#pragma once

#include "common/data/folders.h"
#include "common/data/product.h"
#include "common/data/rows/dates.h"
#include "common/data/rows/service.h"
#include "common/data/rows/settings.h"
#include "common/data/store/checklists.h"
#include "common/data/store/themes.h"
#include "common/data/store/usedpictures.h"
#include "platform/table/database.h"

namespace tovalin {

/// The folders and tables that the program works in. One process opens an installation at a time.
///
///     auto transaction = installation.begin();
///     installation.pages(product).update(project, 3, [&](Page &page) { page.pictures[0] = picture; });
///     installation.usedPictures(project).record(picture, source);
///     transaction.commit();
class Installation
{
public:
    /// Opens the tables in `root`/data and empties the scratch tables. Throws if another process has them,
    /// or if one is missing or damaged.
    explicit Installation(const QString &root);

    /// For the content tool: makes the tables of a new installation. In an older one it makes only missing
    /// stock tables, since an empty table in place of the user's would hide the loss.
    static void createTables(const QString &root);

    const Folders &folders() const { return m_folders; }
    /// See Folders::resolve().
    QString resolve(const QString &storedPath) const { return m_folders.resolve(storedPath); }
    /// See Folders::storedPath().
    QString storedPath(const QString &realPath) const { return m_folders.storedPath(realPath); }

    Transaction begin() { return m_database.begin(); }

    ProjectRows<SavedProject> savedProjects() { return view<ProjectRows>(SavedProject::schema); }
    ProjectRows<Page> pages(const Product &product) { return view<ProjectRows>(product.schema); }
    ProjectRows<DayTexts> dayTexts() { return view<ProjectRows>(DayTexts::schema); }
    ProjectRows<DayPictures> dayPictures() { return view<ProjectRows>(DayPictures::schema); }
    ProjectRows<DayCells> dayCells() { return view<ProjectRows>(DayCells::schema); }
    UsedPictures usedPictures(const QString &project);

    Themes themes();
    RowList<Holiday> holidays() { return view<RowList>(Holiday::schema); }
    RowList<DateSetEntry> dateSets() { return view<RowList>(DateSetEntry::schema); }
    RowList<ImportedDate> importedDates() { return view<RowList>(ImportedDate::schema); }
    CheckLists checkLists() { return CheckLists(m_database); }

    SingleRow<Settings> settings() { return view<SingleRow>(Settings::schema); }
    SingleRow<PageTexts> pageTexts() { return view<SingleRow>(PageTexts::schema); }
    SingleRow<MonthNames> monthNames() { return view<SingleRow>(MonthNames::schema); }
    SingleRow<Service> service() { return view<SingleRow>(Service::schema); }

    /// The real folder in which a picture browser starts; it may be gone. The first call settles on the
    /// samples.
    QString lastPictureFolder();
    void setLastPictureFolder(const QString &folder);

    /// Removes the rows marked deleted from every table, for good.
    void purge() { m_database.purge(); }

private:
    template <template <typename> class View, typename Row>
    View<Row> view(const Schema<Row> &schema)
    {
        return {m_database.table(schema.table), schema};
    }

    Folders m_folders;
    Database m_database;
};

} // namespace tovalin
