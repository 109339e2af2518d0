/*
 * Keeps the highlighted row apart from the row last settled, so that marks set by the program stay
 * silent and the user's choices are signalled. Input goes to QListWidget first, and the selection
 * it leaves is then compared with the settled row.
 */
#include "common/designer/pages/choicelist.h"

#include <QKeyEvent>

namespace tovalin {

ChoiceList::ChoiceList(const QString &objectName, QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(objectName);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerPixel);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
}

void ChoiceList::mark(int row)
{
    m_settledRow = row;
    if (row == marked())
        return;
    // Select adds to the selection instead of replacing it, and row -1 selects nothing, so the old
    // highlight must go first.
    clearSelection();
    setCurrentRow(row, QItemSelectionModel::Select);
}

int ChoiceList::marked() const
{
    const QModelIndexList selection = selectedIndexes();
    return selection.isEmpty() ? -1 : selection.first().row();
}

void ChoiceList::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    const bool isOnItem = event->button() == Qt::LeftButton && indexAt(event->pos()).isValid();
    // A click on empty space can clear the selection; the settled row is then highlighted again,
    // without a signal.
    if (marked() < 0)
        mark(m_settledRow);
    else if (isOnItem || marked() != m_settledRow)
        Q_EMIT chosen(m_settledRow = marked());
}

void ChoiceList::keyPressEvent(QKeyEvent *event)
{
    QListWidget::keyPressEvent(event);
    if (marked() >= 0 && marked() != m_settledRow)
        Q_EMIT chosen(m_settledRow = marked());
}

void ChoiceList::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    doItemsLayout(); // else the items would still stand where an earlier width put them
    if (marked() >= 0)
        scrollToItem(item(marked()));
}

} // namespace tovalin
