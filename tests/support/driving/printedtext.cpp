#include "support/driving/printedtext.h"

#include "platform/report/expression.h"
#include "platform/report/layout.h"
#include "platform/report/pageimage.h"
#include "platform/report/painting/pictureframe.h"
#include "platform/report/sheet.h"

#include <QtMath>

#include <functional>

namespace tovalin::test {
namespace {

constexpr int lightest = 250;

/// The page with only these objects, as large as fits into a square of `side` pixels.
QImage renderedWith(const Sheet &page, const QList<LayoutObject> &objects, int side = 700)
{
    Sheet alone = page;
    alone.layout.objects = objects;
    return renderPage(alone, {side, side}).convertToFormat(QImage::Format_RGB32);
}

/// The text alone on its page, in black, as large as fits into a square of `side` pixels.
QImage renderedAlone(const Sheet &page, LayoutObject text, int side = 700)
{
    text.pen = Qt::black; // the light plate under a dark text is white on white
    if (text.reach > 0) {
        text.platewhen.clear();
        text.reachplate.clear();
    }
    return renderedWith(page, {text}, side);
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
    const QRectF box =
        reachingEdges(page, paper, text.box.adjusted(0, 0, 0, text.reach)).translated(-paper.topLeft());
    // Smoothing may tint a pixel beyond the box's edges.
    const QRect room(QPoint(qFloor(box.left() * scale) - 1, qFloor(box.top() * scale) - 1),
                     QPoint(qCeil(box.right() * scale) + 1, qCeil(box.bottom() * scale) + 1));
    return inked(image, [&](int x, int y) { return !room.contains(x, y); });
}

QRectF printedCloseToInk(const Sheet &page, const LayoutObject &text)
{
    constexpr int side = 1400;
    const QRectF paper = paperOf(page);
    LayoutObject inkOnly = text;
    inkOnly.platewhen.clear();
    inkOnly.reachplate.clear();
    const QImage alone = renderedAlone(page, inkOnly, side);
    const double scale = alone.width() / paper.width();
    const QRect ink = inked(alone, [](int, int) { return true; });
    if (ink.isEmpty())
        return {};
    const double clear = inchesClearOfInk * layoutUnitsPerInch * scale;
    const QRectF halo = QRectF(ink).adjusted(-clear, -clear, clear, clear);
    const auto onPaper = [&](const QRectF &pixels) {
        return QRectF(pixels.topLeft() / scale + paper.topLeft(), pixels.size() / scale);
    };
    const auto prints = [&](const LayoutObject &object) {
        const bool isMissing =
            object.objtype == ObjectType::Picture
            && page.values.pictureFile(Expression(object.expr).text(page.values)).isEmpty();
        return !isMissing && (object.printwhen.isEmpty() || Expression(object.printwhen).isTrue(page.values));
    };

    const qsizetype textIndex = page.layout.objects.indexOf(text);
    QRectF close;
    for (qsizetype index = 0; index < page.layout.objects.size(); ++index) {
        LayoutObject other = page.layout.objects[index];
        const QRectF box = reachingEdges(page, paper, other.box).translated(-paper.topLeft());
        const double pen = other.outlined ? other.pensize * layoutUnitsPerPenSize * scale / 2 : 0;
        const QRectF shown = QRectF(box.topLeft() * scale, box.size() * scale).adjusted(-pen, -pen, pen, pen);
        if (index == textIndex || !shown.intersects(halo) || !prints(other))
            continue;
        if (other.objtype == ObjectType::Field || other.objtype == ObjectType::Label) {
            // After the text, unseen, whose lines it may keep clear of.
            LayoutObject unseen = inkOnly;
            unseen.pen = Qt::transparent;
            other.pen = Qt::black;
            const QRect otherInk =
                inked(renderedWith(page, {unseen, other}, side), [](int, int) { return true; });
            if (otherInk.intersects(halo.toAlignedRect()))
                close |= onPaper(QRectF(otherInk) & halo);
            continue;
        }
        if (index > textIndex
            || (other.objtype != ObjectType::Rectangle && other.objtype != ObjectType::Picture))
            continue;
        // The edge of a photo or a rectangle beneath the text, in black on white, and the text in red on its
        // plate: grey or black near the ink is an edge that shows there, if only through a translucent plate.
        constexpr int shownThroughPlate = 230;
        const LayoutObject edge{.objtype = ObjectType::Rectangle,
                                .box = other.box,
                                .pen = Qt::black,
                                .pensize = other.outlined ? other.pensize : 1,
                                .outlined = true,
                                .radius = other.radius};
        LayoutObject red = text;
        red.pen = Qt::red;
        const QImage both = renderedWith(page, {edge, red}, side);
        const QRect near = halo.toAlignedRect() & both.rect();
        for (int y = near.top(); y <= near.bottom(); ++y) {
            for (int x = near.left(); x <= near.right(); ++x) {
                const QColor color = both.pixelColor(x, y);
                if (std::max({color.red(), color.green(), color.blue()}) < shownThroughPlate)
                    close |= onPaper(QRectF(x, y, 1, 1));
            }
        }
    }
    return close;
}

double printedInkHeight(const Sheet &page, const LayoutObject &text)
{
    const QImage image = renderedAlone(page, text);
    const double pixelsPerPoint = image.width() / paperOf(page).width() * layoutUnitsPerPoint;
    return inked(image, [](int, int) { return true; }).height() / pixelsPerPoint;
}

} // namespace tovalin::test
