/*
 * Describes the six CD-case page layouts and derives their order report names from the preview
 * names. The order name is made by inserting text just after previewStem, so a reportName has to
 * begin with that stem.
 */
#include "common/layouts/tablerow.h"

namespace tovalin {

namespace {

constexpr QSize page{399, 422};
constexpr QRect caption{20, 396, 359, 20};
constexpr QLatin1StringView previewStem("cdcalendar");

// The suffix is given by hand because it does not follow the code's digit: A4 has "3" but A5 has
// "5".
PageLayout row(const QString &code, const QString &reportSuffix, const QString &picture, Edge edge,
               const QList<QRect> &slots)
{
    return {code, previewStem + reportSuffix, picture, page, edge == Bleed, slots, {caption}};
}

} // namespace

const LayoutTable &cdCaseLayouts()
{
    // clang-format off
    static const LayoutTable table("images", {
        row("A1", "", "cdlayout.jpg", Bleed, {{0, 1, 398, 255}}),
        row("A2", "1", "cdlayout2.jpg", Inset, {{24, 22, 160, 221}, {215, 22, 160, 221}}),
        row("A3", "2", "cdlayout3.jpg", Bleed, {{0, 1, 203, 126}, {0, 126, 203, 125}, {202, 2, 197, 249}}),
        row("A4", "3", "cdlayout4.jpg", Bleed, {{0, 0, 199, 251}, {198, 0, 201, 126}, {198, 126, 201, 125}}),
        row("A5", "5", "cdlayout5.jpg", Bleed, {{0, 0, 399, 422}}),
        row("A6", "6", "cdlayout6.jpg", Inset, {{117, 19, 160, 221}}),
    });
    // clang-format on
    return table;
}

QString cdCaseOrderReportName(const PageLayout &layout)
{
    // Works on a copy, as insert() changes its string: "cdcalendar2" becomes "cdcalendarpdf2", and
    // A1's bare "cdcalendar" becomes "cdcalendarpdf".
    return QString(layout.reportName).insert(previewStem.size(), "pdf");
}

QString cdCaseCoverReportName(const PageLayout &layout)
{
    return cdCaseOrderReportName(layout) + "cover";
}

} // namespace tovalin
