/*
 * Builds sample objects and sheets for the report tests, with boxes in ten-thousandths of an inch.
 */
#pragma once

#include "platform/report/sheet.h"

namespace tovalin::test {

inline constexpr QSizeF samplePaper(112900, 87900);

// The text goes between quotes unescaped, so it must not hold a double quote itself.
inline LayoutObject label(const QString &text, const QRectF &box, double size = 24)
{
    return {.expr = '"' + text + '"', .box = box, .fontsize = size};
}

inline LayoutObject picture(const QString &path, const QRectF &box)
{
    return {.objtype = ObjectType::Picture, .expr = '"' + path + '"', .box = box};
}

inline Sheet pageOf(const QList<LayoutObject> &objects, QSizeF size = samplePaper)
{
    return {.layout = {"sample", size, objects}};
}

} // namespace tovalin::test
