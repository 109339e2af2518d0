/*
 * Lays the rows out in a table whose columns come from the schema, and blocks in a modal dialog
 * until it is closed.
 */
#include "dates/legacyrowsview.h"

#include "common/controls/basecontrols.h"
#include "common/data/rows/dates.h"

#include <QDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tovalin {

namespace {

constexpr QSize windowSize(900, 540);
constexpr int widestColumn = 180;

QTableWidget *tableOf(const QList<DayTexts> &rows)
{
    QStringList columns;
    // The map is held in a variable so that it outlives the loop over its fields.
    for (const FieldMap map = DayTexts::schema.describe(); const Field &field : map.fields())
        columns << field.name;

    auto *table = new QTableWidget(int(rows.size()), int(columns.size()));
    table->setObjectName("rows");
    table->setEditTriggers(QTableWidget::NoEditTriggers);
    // Tab then leaves the table instead of going from cell to cell.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->setHorizontalHeaderLabels(columns);
    table->horizontalHeader()->setMaximumSectionSize(widestColumn);
    table->verticalHeader()->hide();
    for (int row = 0; row < rows.size(); ++row) {
        // A column number picks both the heading and the value, so the record must keep the order
        // of the schema's fields.
        const Record record = DayTexts::schema.describe(rows[row]).record();
        for (int column = 0; column < columns.size(); ++column)
            table->setItem(row, column, new QTableWidgetItem(record[column].toString().simplified()));
    }
    // Has to follow the filling, since the widths are taken from the contents, up to widestColumn.
    table->resizeColumnsToContents();
    return table;
}

} // namespace

void showLegacyRows(QWidget *parent, const QList<DayTexts> &rows)
{
    QDialog view(parent);
    setUpDialog(view, "oldjunk", "Dates to Import");
    auto *column = new QVBoxLayout(&view);
    column->addWidget(tableOf(rows));
    column->addWidget(closeButton(view), 0, Qt::AlignRight);
    view.resize(windowSize);
    view.exec();
}

} // namespace tovalin
