/*
 * Builds the table of year layouts once, on the first call of annualLayouts(), and hands out a
 * reference to it from then on. Each row gives a code, a number, an edge and the slots; row()
 * derives the file names and the caption box, and the LayoutTable constructor adds the picture
 * folder.
 */
#include "common/layouts/tablerow.h"

namespace tovalin {

namespace {

/// The picture area, which stands above the year's months.
constexpr QSize page{484, 362};

// The number, not the code, names the files: B1 has number 7 and so gets "annual7" and
// "walllayout7.gif". The caption follows from the slots, so moving a slot can move the caption
// too.
PageLayout row(const QString &code, int number, Edge edge, const QList<QRect> &slots)
{
    return {
        code,  QString("annual%1").arg(number), QString("walllayout%1.gif").arg(number), page, edge == Bleed,
        slots, {captionBelow(slots, page)}};
}

} // namespace

const LayoutTable &annualLayouts()
{
    // clang-format off
    static const LayoutTable table("images", {
        row("A1", 1, Inset, {{57, 31, 373, 280}}),
        row("A2", 2, Bleed, {{0, 0, 484, 362}}),
        row("A3", 3, Inset, {{45, 29, 208, 276}, {270, 29, 171, 129}, {270, 176, 171, 129}}),
        row("A4", 4, Inset, {{61, 30, 114, 86}, {61, 126, 114, 86}, {61, 222, 114, 86}, {209, 29, 208, 276}}),
        row("A5", 5, Inset,
            {{55, 32, 171, 129}, {259, 32, 171, 129}, {55, 178, 171, 129}, {259, 178, 171, 129}}),
        row("A6", 6, Inset, {{89, 33, 171, 129}, {221, 178, 171, 129}}),
        row("B1", 7, Inset,
            {{56, 36, 114, 86}, {186, 36, 114, 86}, {317, 36, 114, 86}, {56, 132, 114, 86},
             {186, 132, 114, 86}, {317, 132, 114, 86}, {56, 228, 114, 86}, {186, 228, 114, 86},
             {317, 228, 114, 86}}),
        row("B2", 8, Inset, {{141, 37, 208, 276}}),
        row("B3", 9, Inset, {{30, 33, 208, 276}, {252, 33, 208, 276}}),
        row("B4", 10, Inset,
            {{83, 65, 89, 67}, {201, 30, 89, 67}, {322, 65, 89, 67}, {35, 145, 89, 67}, {187, 136, 89, 67},
             {365, 145, 89, 67}, {83, 222, 89, 67}, {201, 259, 89, 67}, {322, 222, 89, 67}}),
    });
    // clang-format on
    return table;
}

} // namespace tovalin
