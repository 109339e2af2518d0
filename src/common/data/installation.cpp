/*
 * Creates and opens the tables of an installation from a single list, definitions(), which gives
 * each table's name, its fields and how it is treated. createTables() has to run once before an
 * Installation can be constructed on the same folder, since the constructor creates only scratch
 * tables and opens the rest as they are. The remaining methods hand out views on the open tables
 * or keep the picture folder setting.
 */
#include "common/data/installation.h"

#include "platform/core/error.h"

#include <QFile>
#include <QFileInfo>

namespace tovalin {

namespace {

/// A table as an installation first has it.
struct Definition {
    enum Kind {
        Empty,
        OneRow,
        Stock,   ///< holds none of the user's work
        Scratch, ///< made anew at every start
    };

    // Deliberately not explicit: a bare schema in definitions() turns into an Empty table.
    template <typename Row>
    Definition(const Schema<Row> &schema, Kind kind = Empty)
        : name(schema.table)
        , defaults(schema.describe())
        , kind(kind)
    {
    }

    QString name;
    FieldMap defaults;
    Kind kind;
};

QList<Definition> definitions()
{
    QList<Definition> tables;
    for (const Product &product : Product::all())
        tables.append(product.schema);
    // The order matters at the end: createTables() takes the last table as the sign that all were
    // made. A new table belongs before it, or an existing installation would pass for an
    // unfinished one and get empty tables for missing ones.
    tables += {
        SavedProject::schema,
        UsedPicture::schema,
        DayTexts::schema,
        DayPictures::schema,
        DayCells::schema,
        Theme::schema,
        {Settings::schema, Definition::OneRow},
        {PageTexts::schema, Definition::OneRow},
        {MonthNames::schema, Definition::OneRow},
        {Service::schema, Definition::OneRow},
        {Holiday::schema, Definition::Stock},
        {DateSetEntry::schema, Definition::Stock},
        {ImportedDate::schema, Definition::Stock},
        {CheckLists::schema(CheckList::PrintProjects), Definition::Scratch},
        {CheckLists::schema(CheckList::DesignerProjects), Definition::Scratch},
        {CheckLists::schema(CheckList::DateSets), Definition::Scratch},
        {CheckLists::schema(CheckList::BackCoverProjects), Definition::Stock},
    };
    return tables;
}

void keepFromOthers(const QString &path)
{
    QFile file(path);
    if (!file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        throw Error::file("protect", path, file.errorString());
}

} // namespace

Installation::Installation(const QString &root)
    : m_folders(root)
    , m_database(m_folders.data())
{
    for (const Definition &table : definitions()) {
        // Also makes a scratch table that an older installation lacks, since createTables() adds
        // only stock tables there. It must happen before the table is opened.
        if (table.kind == Definition::Scratch)
            m_database.create(table.name, table.defaults.fields());
        m_database.open(table.name, table.defaults.fields());
    }
}

void Installation::createTables(const QString &root)
{
    Database database(Folders(root).data());
    const QList<Definition> tables = definitions();
    // Tables are made in list order. If a first run stops after five, the last one is missing, so
    // the next run still counts as the first: it keeps those five and makes the others.
    const bool firstTime = !database.exists(tables.last().name); // or the first time was cut short

    for (const Definition &table : tables) {
        if (database.exists(table.name) || !(firstTime || table.kind == Definition::Stock))
            continue;
        // A table read through SingleRow starts with one row of defaults; the others start empty.
        const bool hasRow = table.kind == Definition::OneRow;
        database.create(table.name, table.defaults.fields(),
                        QList<Record>(hasRow ? 1 : 0, table.defaults.record()));
    }
    // Applies at each run, also to a table made earlier, and throws if the permissions cannot be
    // set.
    keepFromOthers(database.pathOf(Service::schema.table));
}

UsedPictures Installation::usedPictures(const QString &project)
{
    return {m_database.table(UsedPicture::schema.table), m_folders, project};
}

Themes Installation::themes()
{
    return {m_database.table(Theme::schema.table), Theme::schema};
}

QString Installation::lastPictureFolder()
{
    // A folder of the installation whose name begins like the placeholder is stored by that name too.
    const QString stored = settings().get().lastFolder;
    // Replaces the placeholder by the samples folder and stores that, so the next call finds a
    // real setting.
    if (stored.startsWith(Settings::defaultFolder) && !QFileInfo(resolve(stored)).isDir())
        setLastPictureFolder(resolve("sample images"));
    // Reads the setting again, because `stored` may still hold the placeholder.
    return resolve(settings().get().lastFolder);
}

void Installation::setLastPictureFolder(const QString &folder)
{
    settings().update([&](Settings &settings) { settings.lastFolder = storedPath(folder); });
}

} // namespace tovalin
