#pragma once

#include "common/data/rows/dates.h"

// Day texts from outside. Each import is one transaction, and passes over months that the project lacks.

namespace tovalin {

class Installation;

/// The lines of a text such as "01/31/2006,Birthday" that begin with a valid date. A field may stand between
/// underscores or between double quotes, and may then hold commas. The bytes are UTF-8, or else Windows-1252.
QList<ImportedDate> parseDateLines(const QByteArray &bytes);

/// Puts the text of each line of myimport.csv in the place of its day's text, whatever the line's year.
void importDateFile(Installation &installation, const QString &project);

/// The rows that the project of this name has in a data folder of the earlier product.
QList<DayTexts> legacyDayTextsOf(const QString &folder, const QString &project);

/// Puts all texts of each row, blank ones too, in the place of those of the project's same month.
void replaceDayTexts(Installation &installation, const QString &project, const QList<DayTexts> &rows);

} // namespace tovalin
