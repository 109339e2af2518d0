#include "dates/imports.h"

#include "common/data/installation.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/table/windows1252.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace tovalin {

namespace {

constexpr auto dateFile = "myimport.csv";

QString decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

/// Takes the first field, and the comma after it, off the line. A field between double quotes is read as a
/// spreadsheet writes it: a doubled quote in it stands for one, and a quote that is never closed runs to the
/// end of the line. Blanks round the field are dropped, since a day text that began with one would not print.
QString takeField(QString &line)
{
    static const QRegularExpression field(
        R"(^(?:\s*_(?<underscored>.*?)_\s*|\s*"(?<quoted>(?:[^"]|"")*+)(?:"\s*|$)|(?<plain>[^,]*))(?:,|$))");
    const QRegularExpressionMatch match = field.match(line);
    const QString value = match.hasCaptured(u"quoted")
                              ? match.captured(u"quoted").replace("\"\"", "\"")
                              : match.captured(match.hasCaptured(u"underscored") ? u"underscored" : u"plain");
    line = line.mid(match.capturedLength());
    return value.trimmed();
}

QDate parseDate(const QString &field)
{
    static const QRegularExpression monthDayYear(R"(^(\d\d?)/(\d\d?)/(\d{4})$)");
    const QRegularExpressionMatch match = monthDayYear.match(field);
    return {match.captured(3).toInt(), match.captured(1).toInt(), match.captured(2).toInt()};
}

} // namespace

QList<ImportedDate> parseDateLines(const QByteArray &bytes)
{
    QList<ImportedDate> dates;
    for (QString &line : decode(bytes).replace(u'\r', u'\n').split(u'\n', Qt::SkipEmptyParts)) {
        if (const QDate date = parseDate(takeField(line)); date.isValid())
            dates.append({date, takeField(line)});
    }
    return dates;
}

void importDateFile(Installation &installation, const QString &project)
{
    const QString path = installation.resolve(dateFile);
    if (!QFileInfo::exists(path))
        throw Error(QString("There is no file %1 in the data folder %2.")
                        .arg(dateFile, installation.folders().data()));
    const QList<ImportedDate> dates = parseDateLines(readFile(path));

    auto transaction = installation.begin();
    installation.importedDates().replace(dates);
    installation.dayTexts().updateAll(project, [&](DayTexts &row) {
        for (const auto &[date, text] : dates) {
            if (date.month() == row.month)
                row.days.at(date.day() - 1) = text;
        }
    });
    transaction.commit();
}

QList<DayTexts> legacyDayTextsOf(const QString &folder, const QString &project)
{
    QList<DayTexts> rows = readLegacyDayTexts(folder);
    rows.removeIf([&](const DayTexts &row) { return row.project.trimmed() != project.trimmed(); });
    return rows;
}

void replaceDayTexts(Installation &installation, const QString &project, const QList<DayTexts> &rows)
{
    installation.dayTexts().updateAll(project, [&](DayTexts &row) {
        for (const DayTexts &replacement : rows) {
            if (replacement.month == row.month)
                row.days = replacement.days;
        }
    });
}

} // namespace tovalin
