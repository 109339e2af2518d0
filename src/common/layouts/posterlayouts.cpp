/*
 * Builds the eight poster layouts on the first call of posterLayouts(). An Orientation fixes the
 * page size and the caption box together, and row() adds the slots and takes the file number from
 * the code's digit.
 */
#include "common/layouts/tablerow.h"

namespace tovalin {

namespace {

struct Orientation {
    QSize page;
    QRect caption;
};

// The caption starts at 329 on a page 328 high, so it lies wholly below the page, as the portrait
// one does at 470 on a page of 468.
constexpr Orientation landscape{{468, 328}, {84, 329, 300, 27}};
constexpr Orientation portrait{{328, 468}, {15, 470, 300, 25}};
/// The caption is a text of many lines, on the page below the picture.
constexpr Orientation portraitWithText{portrait.page, {8, 234, 312, 225}};

PageLayout row(const QString &code, const Orientation &orientation, Edge edge, const QList<QRect> &slots)
{
    // The code needs its second character: "A3" gives "poster3" and "posterlayout3.gif".
    return {code,
            QString("poster%1").arg(code[1]),
            QString("posterlayout%1.gif").arg(code[1]),
            orientation.page,
            edge == Bleed,
            slots,
            {orientation.caption}};
}

} // namespace

const LayoutTable &posterLayouts()
{
    // clang-format off
    static const LayoutTable table("images", {
        row("A1", landscape, Bleed, {{0, 0, 468, 328}}),
        row("A2", landscape, Inset, {{29, 28, 192, 266}, {249, 28, 185, 124}, {249, 170, 185, 124}}),
        row("A3", landscape, Bleed,
            {{0, 0, 234, 164}, {233, 0, 234, 164}, {0, 163, 234, 164}, {233, 164, 234, 164}}),
        row("A4", landscape, Bleed, {{0, 0, 468, 328}, {213, 236, 108, 73}, {334, 236, 108, 73}}),
        row("A5", portrait, Bleed, {{0, 0, 328, 468}}),
        row("A6", portrait, Inset, {{37, 37, 253, 184}, {37, 247, 253, 184}}),
        row("A7", portraitWithText, Bleed, {{0, 0, 328, 226}}),
        row("A8", landscape, Inset, {{45, 41, 378, 246}}),
    });
    // clang-format on
    return table;
}

} // namespace tovalin
