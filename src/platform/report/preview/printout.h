#pragma once

#include <QList>

class QPrinter;

namespace tovalin {

struct Sheet;

/// Prints the pages that the printer's settings select. Each is turned to suit the sheet and centred on it,
/// at its true size or as much smaller as the printer's margins demand.
void printPages(QPrinter &printer, const QList<Sheet> &pages);

} // namespace tovalin
