#pragma once

#include "common/data/installation.h"
#include "common/data/projects.h"

#include <QTemporaryDir>

namespace tovalin::test {

/// A throwaway copy of the stock installation that the build lays out. Tables and layouts are its own;
/// stock pictures are links, which may be replaced or removed but not written into.
///
///     TestInstallation installation;
///     installation.addProject(ProductId::Wall, "Family");
///     WallDesigner designer(*installation, "Family");
class TestInstallation
{
public:
    /// In a temporary folder.
    TestInstallation();
    /// In a folder that is emptied first and stays afterwards, such as `outputFolder("journeys/wall")`.
    explicit TestInstallation(const QString &root);

    Installation &operator*() { return *m_installation; }
    Installation *operator->() { return &*m_installation; }

    QString root() const { return m_root; }

    /// Lets go of the tables, so that the real program can be started on them, or a file tampered with.
    void close();
    /// As a restart of the program. References to the Installation stay valid.
    void reopen();

    /// As a backup restored elsewhere: copies the whole folder to `root`, removes the original and opens the
    /// copy. References to the Installation stay valid.
    void moveTo(const QString &root);

    /// A new project with the product's defaults.
    void addProject(ProductId product, const QString &name, CalendarStart start = {1, 2027});

    /// The rows of a table such as "cwallimages", as an independent reader finds them on disk; see dbfRead().
    QList<QVariantMap> rowsOnDisk(const QString &table) const;

private:
    std::optional<QTemporaryDir> m_temporary;
    QString m_root;
    std::optional<Installation> m_installation;
};

} // namespace tovalin::test
