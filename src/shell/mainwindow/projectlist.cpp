/*
 * Shows the saved projects as flat rows and keeps m_projects in the same order, so that a row
 * number leads to its project and back. setProjects() replaces rows and projects together and
 * restores the selection by name. Double clicks and keys only emit signals; the receivers ask
 * selected() what to act on.
 */
#include "shell/mainwindow/projectlist.h"

#include "platform/desktop/look.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>

namespace tovalin {
namespace {

// ColumnCount has to stay last, as its value is the number of columns before it.
enum Column { NameColumn, KindColumn, ColumnCount };

// The width fixes the kind column; the height sets that of the rows, which are uniform.
constexpr QSize kindCell(120, 30);

} // namespace

ProjectList::ProjectList(QWidget *parent)
    : QTreeWidget(parent)
{
    setObjectName("projects");
    setAccessibleName("My Saved Projects");
    setFrameShape(QFrame::NoFrame);
    setColumnCount(ColumnCount);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setHeaderHidden(true);
    // Otherwise the kind column, being last, would take the spare width that is meant for the
    // names.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    header()->resizeSection(KindColumn, kindCell.width());
    connect(this, &QTreeWidget::doubleClicked, this, &ProjectList::openRequested);
}

void ProjectList::setProjects(const QList<SavedProject> &projects)
{
    // An unchanged list is not rebuilt, which leaves the selection and the scroll position alone.
    if (projects == m_projects)
        return;

    QList<QTreeWidgetItem *> rows;
    for (const SavedProject &project : projects) {
        auto *row = rows.emplace_back(new QTreeWidgetItem({project.name, project.kind}));
        row->setToolTip(NameColumn, project.name);
        row->setForeground(KindColumn, look::quietInk);
        row->setSizeHint(KindColumn, kindCell);
    }
    // Read before clear() drops the selection, and while m_projects still matches the rows.
    const QString name = selected().name;
    clear();
    m_projects = projects;
    addTopLevelItems(rows);
    select(name);
}

SavedProject ProjectList::selected() const
{
    // A selected row gives an index for each of its columns; any of them tells the row.
    const QModelIndexList cells = selectedIndexes();
    return cells.isEmpty() ? SavedProject() : m_projects.at(cells.first().row());
}

void ProjectList::select(const QString &name)
{
    // For an unknown name the search ends at the end of the list: with three projects the index is
    // 3, topLevelItem() returns null, and no row becomes current.
    const auto found = std::ranges::find(m_projects, name, &SavedProject::name);
    clearSelection();
    setCurrentItem(topLevelItem(int(found - m_projects.begin())));
}

void ProjectList::keyPressEvent(QKeyEvent *event)
{
    // Nothing checks here that a row is selected, so a receiver must be ready for a blank
    // selected(). Other keys go to the base class, which moves through the rows.
    if (event->key() == Qt::Key_Delete)
        Q_EMIT deleteRequested();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Q_EMIT openRequested();
    else
        QTreeWidget::keyPressEvent(event);
}

void ProjectList::paintEvent(QPaintEvent *event)
{
    QTreeWidget::paintEvent(event);
    if (m_projects.isEmpty()) {
        // The hint goes on the viewport, where a scroll area shows its content, and after the base
        // class has painted.
        QPainter painter(viewport());
        painter.setPen(look::quietInk);
        painter.drawText(viewport()->rect(), Qt::AlignCenter,
                         "The projects that you create\nwill be listed here.");
    }
}

} // namespace tovalin
