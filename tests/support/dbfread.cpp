/*
 * Runs a short Python script on the table and turns the JSON that it prints into one variant map
 * per row.
 */
#include "support/dbfread.h"

#include "support/programs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tovalin::test {

QList<QVariantMap> dbfRead(const QString &path)
{
    // JSON has no type for dates, so default=str writes them as text.
    const QString script = R"(
import dbfread, json, sys
table = dbfread.DBF(sys.argv[1], encoding="utf-8", lowernames=True)
rows = [{name: "" if value is None else value for name, value in row.items()} for row in table]
print(json.dumps(rows, default=str))
)";
    QList<QVariantMap> rows;
    for (const auto &row : QJsonDocument::fromJson(outputOf(python, {"-c", script, path}).toUtf8()).array())
        rows.append(row.toObject().toVariantMap());
    return rows;
}

} // namespace tovalin::test
