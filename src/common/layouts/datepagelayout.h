#pragma once

#include <QList>
#include <QString>

namespace tovalin {

/// One design of the page with a wall calendar's day grid.
struct DatePageLayout {
    /// As the page's row stores it: 1 to 9, and 0 for the tenth design.
    int code = 1;
    QString name;

    /// 1 to 10: the number in the names of its files.
    int number() const { return code == 0 ? 10 : code; }
    /// The stored path of the picture that shows the design.
    QString picture() const;
    QString previewReportName() const;
    QString orderReportName() const;
};

/// The code of the design that has a column for each of four names.
inline constexpr int familyPlannerCode = 3;

/// The ten designs, as the chooser lists them.
const QList<DatePageLayout> &datePageLayouts();

/// Null for a code outside 0 to 9.
const DatePageLayout *findDatePageLayout(int code);

} // namespace tovalin
