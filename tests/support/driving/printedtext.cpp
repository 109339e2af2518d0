#include "support/driving/printedtext.h"

#include "platform/report/pageimage.h"
#include "platform/report/painting/pictureframe.h"
#include "platform/report/sheet.h"

#include <QtMath>

namespace tovalin::test {

QRect printedOutsideBox(const Sheet &page, const LayoutObject &text)
{
    constexpr QSize size(700, 700);
    constexpr int lightest = 250;
    Sheet alone = page;
    alone.layout.objects = {text};
    alone.layout.objects.front().pen = Qt::black; // the light plate under a dark text is white on white
    const QImage image = renderPage(alone, size).convertToFormat(QImage::Format_RGB32);

    const QRectF paper = paperOf(page);
    const double scale = image.width() / paper.width();
    const QRectF box = reachingEdges(page, paper, text.box).translated(-paper.topLeft());
    // Smoothing may tint a pixel beyond the box's edges.
    const QRect room(QPoint(qFloor(box.left() * scale) - 1, qFloor(box.top() * scale) - 1),
                     QPoint(qCeil(box.right() * scale) + 1, qCeil(box.bottom() * scale) + 1));
    QRect outside;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < lightest && !room.contains(x, y))
                outside |= QRect(x, y, 1, 1);
        }
    }
    return outside;
}

} // namespace tovalin::test
