#pragma once

#include "common/data/folders.h"
#include "common/data/rows/registry.h"
#include "common/data/store/rows.h"

namespace tovalin {

/// Which of the user's files one project's pictures were made from, for "Hide Used Images".
/// A picture is given by its stored path, compared without regard to case.
class UsedPictures
{
public:
    UsedPictures(Table &table, const Folders &folders, const QString &project);

    /// Real paths.
    QStringList sources() const;

    /// Replaces what was recorded for the picture, whose source is a real path. A blank source changes
    /// nothing.
    void record(const QString &picture, const QString &source) const;
    void forget(const QString &picture) const;
    void forgetAll() const;

private:
    ProjectRows<UsedPicture> m_rows;
    Folders m_folders;
    QString m_project;
};

} // namespace tovalin
