/*
 * Checks whether pictures on a printed page are arranged as on the screen. A test fills each slot
 * with the plain colour from slotMarker, prints, and passes the page image to showsArrangement
 * with the slots in the same order. The colours are then searched on the page, and both
 * arrangements are compared as shares of their own bounds, so the resolution does not matter.
 */
#include "support/arrangement.h"

#include <QDebug>

#include <numeric>

namespace tovalin::test {

namespace {

/// Shares of the whole. A paper's proportions are not quite the screen's.
constexpr double placeTolerance = 0.03;
constexpr double shapeTolerance = 0.15;

QColor markerColor(qsizetype index)
{
    // Indices 0 to 8 give the hues 0 to 320. Index 9 would give 360, beyond the 0 to 359 that
    // fromHsv accepts, so a page can have nine markers at most.
    constexpr int hueStep = 40;
    return QColor::fromHsv(int(index) * hueStep, 255, 255);
}

QRectF markerOn(const QImage &page, qsizetype index)
{
    // Compression shifts colours slightly, so the differences of the three channels may add up to
    // 11. A marker that is not found yields a null rectangle.
    constexpr int jpegNoise = 12;
    const QColor marker = markerColor(index);
    QRect bounds;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            if (std::abs(qRed(pixel) - marker.red()) + std::abs(qGreen(pixel) - marker.green())
                    + std::abs(qBlue(pixel) - marker.blue())
                < jpegNoise)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QRectF boundsOf(const auto &rects)
{
    // Uniting with a null rectangle returns the other one, so the empty start value does not pull
    // the bounds towards the origin.
    return std::accumulate(rects.begin(), rects.end(), QRectF(),
                           [](QRectF all, QRectF one) { return all | one; });
}

/// `corner` as shares of the width and height of `whole`.
QPointF within(const QRectF &whole, QPointF corner)
{
    corner -= whole.topLeft();
    return {corner.x() / whole.width(), corner.y() / whole.height()};
}

} // namespace

QImage slotMarker(qsizetype index, QSize size)
{
    QImage marker(size, QImage::Format_RGB32);
    marker.fill(markerColor(index));
    return marker;
}

testing::AssertionResult showsArrangement(const QImage &page, const QList<QRect> &slots, int screenWidth)
{
    QList<QRectF> printed;
    for (qsizetype index = 0; index < slots.size(); ++index)
        printed << markerOn(page, index);
    const QRectF onScreen = boundsOf(slots);
    const QRectF onPaper = boundsOf(printed);

    // Compares the proportions of the whole and its horizontal centre. Bounds of 300 by 200 on
    // paper and 600 by 400 on screen give 1.5 * 400 / 600 - 1 = 0. With no marker found, 0 / 0 is
    // not a number and the comparison fails.
    bool agrees = std::abs(onPaper.width() / onPaper.height() * onScreen.height() / onScreen.width() - 1)
                      < shapeTolerance
                  && std::abs(onPaper.center().x() / page.width() - onScreen.center().x() / screenWidth)
                         < placeTolerance;
    for (qsizetype index = 0; index < slots.size(); ++index) {
        for (const auto corner : {&QRectF::topLeft, &QRectF::bottomRight}) {
            // The slot is converted first because QRect::bottomRight lies one pixel inside the
            // true edge, unlike that of QRectF.
            const QPointF shift = within(onPaper, (printed[index].*corner)())
                                  - within(onScreen, (QRectF(slots[index]).*corner)());
            // Both directions count together: a corner off by 0.02 across and 0.02 down makes 0.04
            // and fails.
            agrees = agrees && shift.manhattanLength() < placeTolerance;
        }
    }
    return agrees ? testing::AssertionSuccess()
                  : testing::AssertionFailure()
                        << "the pictures print at " << qPrintable(QDebug::toString(printed));
}

} // namespace tovalin::test
