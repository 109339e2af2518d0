/*
 * Turns a comma-separated table into rows looked up by column heading, each stamped with its file
 * and line so that a bad cell can be reported where it stands.
 */
#include "csv.h"

#include "platform/core/error.h"
#include "platform/core/files.h"

namespace tovalin::content {

QString CsvRow::text(const QString &column) const
{
    if (!cells.contains(column))
        throw Error::file("read", origin, "there is no column " + column);
    return cells.value(column);
}

int CsvRow::number(const QString &column) const
{
    bool valid = false;
    // An empty cell fails here too, so optional cells must be tested through text() first.
    const int value = text(column).toInt(&valid);
    if (!valid)
        refuse(column);
    return value;
}

void CsvRow::refuse(const QString &column) const
{
    throw Error::file("read", origin, QString("\"%1\" is not a valid %2").arg(text(column), column));
}

QList<CsvRow> readCsv(const QString &path)
{
    QStringList headings;
    QList<CsvRow> rows;
    int lineNumber = 0;
    for (const QString &line : QString::fromUtf8(readFile(path)).split('\n')) {
        // Counted before the skips, so that origins match the lines of the file.
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        const QStringList cells = line.split(',');
        if (headings.isEmpty()) {
            headings = cells;
            continue;
        }
        CsvRow row{QString("%1:%2").arg(path).arg(lineNumber)};
        if (cells.size() > headings.size())
            throw Error::file("read", row.origin, "the line has more cells than there are columns");
        // A line may be short: value() gives an empty string past its end, so "a,b" under three
        // headings leaves the third cell empty.
        for (qsizetype column = 0; column < headings.size(); ++column)
            row.cells.insert(headings[column].trimmed(), cells.value(column).trimmed());
        rows.append(row);
    }
    return rows;
}

} // namespace tovalin::content
