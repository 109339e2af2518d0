#pragma once

#include "engine/daygrid.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QVBoxLayout;

namespace tovalin {

class Installation;

/// A page of the date editor: the numbered cells of one month, and its holidays beside them.
/// A subclass puts its controls into the cells.
class MonthPage : public QWidget
{
    Q_OBJECT

public:
    void showMonth(const DayGrid &month);

protected:
    /// The cells in which a day can fall, numbered from 1.
    static constexpr int dayCellCount = DayGrid::cellCount - 1;

    MonthPage(Installation &installation, QString project);

    /// Fills the subclass's controls for month().
    virtual void load() = 0;

    Installation &installation() const { return m_installation; }
    const QString &project() const { return m_project; }
    const DayGrid &month() const { return m_month; }

    /// The day of the month that falls in the cell, or 0.
    int dayIn(int cell) const;
    /// "March 5", or "Cell 2" for one without a day.
    QString spokenName(int cell) const;

    void addToCell(int cell, QWidget *control);
    /// Adds a titled, read-only box beside the grid.
    QPlainTextEdit *addList(const QString &objectName, const QString &title);
    void addNote(const QString &text);

private:
    class Cell;

    QLayout *makeGrid();

    Installation &m_installation;
    QString m_project;
    DayGrid m_month{2000, 1};
    QList<Cell *> m_cells;
    QVBoxLayout *m_side;
    QPlainTextEdit *m_holidays;
};

} // namespace tovalin
