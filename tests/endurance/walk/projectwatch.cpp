/*
 * Finds out which projects have changed on disk between two calls of changedProjects(). Rows from
 * all watched tables are gathered by project, together with the times of the pictures they name,
 * and compared with what the last call kept in m_last.
 */
#include "projectwatch.h"

#include "common/data/installation.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/table/tablefile.h"

#include <QDateTime>
#include <QFileInfo>

namespace tovalin::test {

ProjectWatch::ProjectWatch(const QString &root)
    : m_folders(root)
{
    const auto watch = [this](const auto &schema) {
        const FieldMap fields = schema.describe();
        m_tables.append(
            {m_folders.data() + '/' + schema.table + ".dbf", fields.keyField(), fields.tickField()});
    };
    for (const Product &product : Product::all())
        watch(product.schema);
    watch(SavedProject::schema);
    watch(UsedPicture::schema);
    watch(DayTexts::schema);
    watch(DayPictures::schema);
    watch(DayCells::schema);
    // Fills m_last for the first real comparison; the empty result is of no use here.
    changedProjects();
}

void ProjectWatch::read(WatchedTable &table)
{
    // Stores the new bytes and compares the old ones in a single step. If they are equal, the rows
    // and pictures from the last reading still hold.
    if (const QByteArray bytes = readFile(table.path); std::exchange(table.bytes, bytes) == bytes)
        return;

    table.rows.clear();
    table.pictures.clear();
    for (Record row : readTable(table.path).records) {
        // Read before the tick is removed, which would shift the fields behind it.
        const QString project = row[table.keyField].toString();
        if (table.tickField >= 0)
            row.remove(table.tickField);
        table.rows[project].append(row);
        for (const QVariant &value : std::as_const(row)) {
            if (value.toString().startsWith("ProjectImages\\"))
                table.pictures.insert(project, value.toString());
        }
    }
}

QSet<QString> ProjectWatch::changedProjects()
{
    ByProject now;
    for (WatchedTable &table : m_tables) {
        read(table);
        for (const auto &[project, rows] : table.rows.asKeyValueRange())
            now[project] += rows;
        // Done even for an unchanged table, as a picture can be rewritten or disappear without it.
        // The time joins the rows as one more record, so a rewritten picture counts as a change.
        for (const auto &[project, picture] : table.pictures.asKeyValueRange()) {
            const QFileInfo file(m_folders.resolve(picture));
            if (!file.exists())
                throw Error(table.path + " names the missing picture " + picture);
            now[project].append({file.lastModified()});
        }
    }

    QSet<QString> changed;
    // Goes through the earlier projects only, so a new one is not reported. One that is gone
    // yields an empty list, which differs from its old rows.
    for (const auto &[project, rows] : m_last.asKeyValueRange()) {
        if (now.value(project) != rows)
            changed << project;
    }
    m_last = now;
    return changed;
}

} // namespace tovalin::test
