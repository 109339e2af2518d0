#pragma once

#include "common/data/rows/registry.h"

#include <QTreeWidget>

namespace tovalin {

/// "My Saved Projects": each project's name and kind, of which at most one is selected.
class ProjectList : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ProjectList(QWidget *parent = nullptr);

    /// The selected project stays selected if it is still there.
    void setProjects(const QList<SavedProject> &projects);

    /// Blank when none is selected.
    SavedProject selected() const;
    /// An unknown name selects none.
    void select(const QString &name);

Q_SIGNALS:
    void openRequested();
    void deleteRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QList<SavedProject> m_projects;
};

} // namespace tovalin
