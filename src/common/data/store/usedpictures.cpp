/*
 * Keeps one project's rows that pair a picture with the file it was made from. Source paths pass
 * through m_folders in both directions: record() stores what storedPath() gives, and sources()
 * resolves it again.
 */
#include "common/data/store/usedpictures.h"

namespace tovalin {

namespace {

bool isOf(const UsedPicture &row, const QString &picture)
{
    // Spaces around either path are ignored too, so " A.jpg" matches "a.JPG".
    return row.picture.trimmed().compare(picture.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

UsedPictures::UsedPictures(Table &table, const Folders &folders, const QString &project)
    : m_rows(table, UsedPicture::schema)
    , m_folders(folders)
    , m_project(project)
{
}

QStringList UsedPictures::sources() const
{
    QStringList sources;
    for (const UsedPicture &row : m_rows.all(m_project))
        sources.append(m_folders.resolve(row.source));
    return sources;
}

void UsedPictures::record(const QString &picture, const QString &source) const
{
    if (source.isEmpty())
        return;
    const QString stored = m_folders.storedPath(source);
    bool known = false;
    // Each matching row is overwritten, and a row is appended only if none matched, so recording a
    // picture again adds no duplicate.
    m_rows.updateAll(m_project, [&](UsedPicture &row) {
        if (isOf(row, picture)) {
            row.source = stored;
            known = true;
        }
    });
    if (!known)
        m_rows.append({m_project, stored, picture});
}

void UsedPictures::forget(const QString &picture) const
{
    m_rows.remove(m_project, [&](const UsedPicture &row) { return isOf(row, picture); });
}

void UsedPictures::forgetAll() const
{
    m_rows.remove(m_project);
}

} // namespace tovalin
