#pragma once

#include <QList>
#include <QMap>
#include <QString>

namespace tovalin::content {

/// One line of a table among the content's sources.
struct CsvRow {
    QString origin;               ///< "file:line", for messages.
    QMap<QString, QString> cells; ///< By column heading.

    QString text(const QString &column) const;
    int number(const QString &column) const;
    [[noreturn]] void refuse(const QString &column) const;
};

/// Reads a table whose first line holds the column headings. Blank lines and lines that begin with # are
/// skipped. Cells are trimmed, so that columns can be aligned, and hold no commas.
QList<CsvRow> readCsv(const QString &path);

} // namespace tovalin::content
