#include "support/driving/printedtext.h"

#include "platform/report/layout.h"
#include "platform/report/pageimage.h"
#include "platform/report/painting/pictureframe.h"
#include "platform/report/sheet.h"

#include <QtMath>

#include <functional>

namespace tovalin::test {
namespace {

constexpr int lightest = 250;

/// The text alone on its page, in black, as large as fits into 700 by 700 pixels.
QImage renderedAlone(const Sheet &page, const LayoutObject &text)
{
    constexpr QSize size(700, 700);
    Sheet alone = page;
    alone.layout.objects = {text};
    alone.layout.objects.front().pen = Qt::black; // the light plate under a dark text is white on white
    return renderPage(alone, size).convertToFormat(QImage::Format_RGB32);
}

/// Around the pixels of the image that are not light and for which `counts` holds.
QRect inked(const QImage &image, const std::function<bool(int x, int y)> &counts)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < lightest && counts(x, y))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

QRect printedOutsideBox(const Sheet &page, const LayoutObject &text)
{
    const QImage image = renderedAlone(page, text);
    const QRectF paper = paperOf(page);
    const double scale = image.width() / paper.width();
    const QRectF box = reachingEdges(page, paper, text.box).translated(-paper.topLeft());
    // Smoothing may tint a pixel beyond the box's edges.
    const QRect room(QPoint(qFloor(box.left() * scale) - 1, qFloor(box.top() * scale) - 1),
                     QPoint(qCeil(box.right() * scale) + 1, qCeil(box.bottom() * scale) + 1));
    return inked(image, [&](int x, int y) { return !room.contains(x, y); });
}

double printedInkHeight(const Sheet &page, const LayoutObject &text)
{
    const QImage image = renderedAlone(page, text);
    const double pixelsPerPoint = image.width() / paperOf(page).width() * layoutUnitsPerPoint;
    return inked(image, [](int, int) { return true; }).height() / pixelsPerPoint;
}

} // namespace tovalin::test
