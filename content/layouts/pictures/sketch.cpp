/*
 * Paints a page's arrangement as a thumbnail. sketch() scales the painter to the paper's units and
 * paints in layers: photos as landscapes, then months, the message panel and last the captions,
 * which therefore stay visible on top of photos. The helpers set the pen and brush they need,
 * because each leaves its own behind. paintEdge() comes after the scaled painter has ended and
 * works in pixels.
 */
#include "content/layouts/pictures/sketch.h"

#include "content/layouts/pieces/arrangement.h"
#include "content/layouts/pieces/boxes.h"
#include "content/layouts/pieces/style.h"

#include <QPainter>
#include <QPainterPath>

namespace tovalin::content {

namespace {

struct Palette {
    QColor sky;
    QColor farHill;
    QColor nearHill;
};

const Palette palettes[] = {
    {"#8ec5ee", "#6aa877", "#3f8458"},
    {"#f8cf9c", "#d98f6a", "#a8604f"},
    {"#b9e0e6", "#5f9fb5", "#3a7596"},
    {"#d9c8ee", "#9683c0", "#6a5c9c"},
};

/// From left to right across `box`, through heights given as shares of the box's.
QPainterPath hill(const QRectF &box, const std::array<double, 4> &heights)
{
    // Spreads the four heights evenly over the width, at 0, 1/3, 2/3 and 1.
    const auto point = [&](int i) {
        return QPointF(box.left() + box.width() * i / 3, box.bottom() - box.height() * heights[i]);
    };
    QPainterPath path(box.bottomLeft());
    path.lineTo(point(0));
    // The curve meets only the first and last points; the middle two pull it towards them. Heights
    // of 0.35, 0.78, 0.25 and 0.38 put its middle at (0.35 + 3 * 0.78 + 3 * 0.25 + 0.38) / 8 =
    // 0.48 of the box.
    path.cubicTo(point(1), point(2), point(3));
    path.lineTo(box.bottomRight());
    return path;
}

/// As many strokes as suit the box, the last one shorter.
void paintText(QPainter &painter, const QRectF &box, double stroke)
{
    constexpr int mostLines = 5;
    const double pitch = stroke * 2.4;
    // A stroke of 0.3 gives a pitch of 0.72, so a box 2.2 high gets int(2.14) = 2 strokes. Even
    // the flattest box gets one, and that one has the short width of a last line.
    const int lines = std::clamp(int(box.height() / pitch * 0.7), 1, mostLines);
    painter.setPen(QPen(Qt::white, stroke / 3));
    painter.setBrush(color::softInk);
    for (int line = 0; line < lines; ++line) {
        const QPointF center = box.center() + QPointF(0, (line - (lines - 1) / 2.0) * pitch);
        const QSizeF size(box.width() * (line == lines - 1 ? 0.55 : 0.8), stroke * 1.3);
        painter.drawRoundedRect(centeredOn(center, size), stroke / 2, stroke / 2);
    }
}

void paintMonth(QPainter &painter, QRectF box)
{
    // Leaves a bare strip above the month, so that rows of months do not run together.
    takeTop(box, box.height() * 0.12);
    painter.fillRect(box, Qt::white);
    painter.fillRect(takeTop(box, box.height() * 0.16), color::accent);
    const Grid days{box, 7, 4};
    for (int day = 0; day < days.count(); ++day)
        painter.fillRect(centeredOn(days.cell(day).center(), days.cell(day).size() * 0.45), color::rule);
}

} // namespace

void paintScenery(QPainter &painter, const QRectF &box, int variant)
{
    // The palettes repeat: variants 0 and 4 look the same.
    const Palette &palette = palettes[variant % std::size(palettes)];
    const double sun = std::min(box.width(), box.height()) * 0.11;
    painter.fillRect(box, palette.sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor("#fff6d8"));
    painter.drawEllipse(box.topLeft() + QPointF(box.width() * 0.73, box.height() * 0.27), sun, sun);
    // The far hill goes over the sky and sun, and the near hill over the far one.
    painter.fillPath(hill(box, {0.35, 0.78, 0.25, 0.38}), palette.farHill);
    painter.fillPath(hill(box, {0.22, 0.08, 0.48, 0.28}), palette.nearHill);
}

void paintEdge(QImage &page)
{
    QPainter painter(&page);
    // The pen is centred on the image's border, so about 2 of its 4 pixels show.
    painter.setPen(QPen(color::rule, 4));
    painter.drawRect(page.rect());
}

QImage sketch(const Arrangement &page, QSize bounds)
{
    // The paper's proportions are kept: 11.9 by 17.9 within 240 by 240 becomes 160 by 240.
    QImage image(page.paper.scaled(bounds, Qt::KeepAspectRatio).toSize(), QImage::Format_RGB32);
    image.fill(color::panel);
    // A sixtieth of the longer side, so in square bounds of 240 a stroke is 4 pixels thick
    // whatever the paper's size.
    const double stroke = std::max(page.paper.width(), page.paper.height()) / 60;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(image.width() / page.paper.width(), image.height() / page.paper.height());
    for (const Photo &photo : page.photos) {
        // The negative inset widens the box, which leaves a white frame around the landscape.
        painter.fillRect(inset(photo.box, -stroke / 2), Qt::white);
        paintScenery(painter, photo.box, photo.slot - 1);
    }
    for (const QRectF &month : page.months)
        paintMonth(painter, month);
    if (!page.messagePanel.isEmpty()) {
        painter.setPen(QPen(color::rule, stroke / 3));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(page.messagePanel, stroke, stroke);
    }
    for (const QRectF &caption : page.captions)
        paintText(painter, caption, stroke);
    painter.end();

    paintEdge(image);
    return image;
}

} // namespace tovalin::content
