#pragma once

class QString;

// The small pictures on the cells of a date page. They belong to cells, whichever days those hold.

namespace tovalin {

class Installation;
class PageValues;

/// Sets `dimg1` to `dimg37` to the stored paths; all are blank for a month without a row.
void loadDayImages(PageValues &values, Installation &installation, const QString &project, int month);

/// Takes the pictures whose files are gone off the month's row, for good.
void forgetMissingDayImages(Installation &installation, const QString &project, int month);

} // namespace tovalin
