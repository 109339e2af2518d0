#pragma once

#include <QList>

class QWidget;

namespace tovalin {

struct DayTexts;

/// Shows the rows that are about to be imported, read-only, and returns when the user has closed them.
void showLegacyRows(QWidget *parent, const QList<DayTexts> &rows);

} // namespace tovalin
