/*
 * Paints a sheet by mapping its paper onto the target rectangle and then painting the layout's
 * objects in list order, all in design coordinates. For each object the condition is evaluated
 * first, then the opacity and rotation are set, and then the painting for its type runs. The
 * painter's state is saved around the page and around each object. What does pass from one object
 * to the next is how far a text ran below its box, which lowers later texts, so the order of the
 * objects matters.
 */
#include "platform/report/painting/pagepainter.h"

#include "platform/core/error.h"
#include "platform/imaging/picturefile.h"
#include "platform/report/expression.h"
#include "platform/report/painting/fittedtext.h"
#include "platform/report/painting/pictureframe.h"
#include "platform/report/sheet.h"

#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>

#include <optional>

namespace tovalin {

namespace {

// The caller must keep the guard in a named variable: the state is restored when that variable
// leaves its scope.
auto savedState(QPainter &painter)
{
    painter.save();
    return qScopeGuard([&painter] { painter.restore(); });
}

QString labelText(const QString &stored)
{
    const bool quoted = stored.size() >= 2 && stored.startsWith('"') && stored.endsWith('"');
    return quoted ? stored.sliced(1, stored.size() - 2) : stored;
}

QPainterPath shapeOf(const LayoutObject &object, const QRectF &box)
{
    // Limits the radius to half the shorter side: a radius of 80 on a box of 400 by 100 becomes
    // 50.
    const double radius = std::min({object.radius, box.width() / 2, box.height() / 2});
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    return shape;
}

QPen penOf(const LayoutObject &object)
{
    // Qt draws a pen of width 0 as a hairline, so size 0 has to become no pen at all.
    if (object.pensize <= 0)
        return Qt::NoPen;
    return {object.pen, object.pensize * layoutUnitsPerPenSize, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin};
}

/// Translucent, so that a photo shows through; or whole, where the text runs onto what it must hide, as a
/// title does onto the outline of the panel below it.
QColor plateUnder(const QColor &pen, bool isWhole)
{
    constexpr int middleGray = 128;
    constexpr QColor dark(0, 0, 0, 140);
    constexpr QColor light(255, 255, 255, 200);
    // Goes by the pen's brightness: a white pen (255) gets the dark plate, a pure red one (87) the
    // light plate.
    QColor plate = qGray(pen.rgb()) >= middleGray ? dark : light;
    if (isWhole)
        plate.setAlpha(255);
    return plate;
}

/// Paints the objects of one page, in the coordinates of its design.
class ObjectPainter
{
public:
    ObjectPainter(QPainter &painter, const Sheet &page, PictureSource &pictures)
        : m_painter(painter)
        , m_page(page)
        , m_paper(paperOf(page))
        , m_pictures(pictures)
    {
    }

    void paint(const LayoutObject &object)
    {
        if (!object.printwhen.isEmpty() && !evaluate(&Expression::isTrue, object.printwhen))
            return;

        const QRectF box = reachingEdges(m_page, m_paper, object.box);
        // Also undoes the clip of a picture and the scaling that a fitted text leaves on the
        // painter.
        const auto state = savedState(m_painter);
        m_painter.setOpacity(object.opacity);
        if (object.rotation != 0) {
            // Moves the origin to the box's centre and back, as the painter rotates about its
            // origin.
            m_painter.translate(box.center());
            m_painter.rotate(object.rotation);
            m_painter.translate(-box.center());
        }

        switch (object.objtype) {
        case ObjectType::Label:
            return paintText(object, box, labelText(object.expr));
        case ObjectType::Field:
            return paintText(object, box, evaluate(&Expression::text, object.expr));
        case ObjectType::Line:
            return paintLine(object, box);
        case ObjectType::Rectangle:
            return paintRectangle(object, box);
        case ObjectType::Picture:
            return paintPicture(object, box,
                                m_page.values.pictureFile(evaluate(&Expression::text, object.expr)));
        }
    }

private:
    template <class Result>
    Result evaluate(Result (Expression::*as)(const PageValues &) const, const QString &source) const
    {
        // Covers both parsing and evaluating, so that either failure names the layout.
        try {
            return (Expression(source).*as)(m_page.values);
        } catch (const Error &error) {
            throw Error::file("print the layout", m_page.layout.name, error.message());
        }
    }

    void paintText(const LayoutObject &object, QRectF box, const QString &text)
    {
        if (text.trimmed().isEmpty() || box.isEmpty())
            return;
        if (m_runPixels && object.pixel > 0) {
            // With a pixel of 100 units, a clearance of 800 and an earlier plate reaching 12.3
            // pixels down, 8 + 12.3 rounds up to 21 pixels, and the top moves down by 2100 units.
            const double kept =
                FittedText::pixelsKeptClear(std::round(object.clearance / object.pixel), *m_runPixels);
            box.setTop(box.top() + std::clamp(kept * object.pixel, 0.0, box.height() - object.pixel));
        }
        const auto isTrue = [&](const QString &condition) {
            return !condition.isEmpty() && evaluate(&Expression::isTrue, condition);
        };
        const bool plated = isTrue(object.platewhen);
        // The text has to be set before `reachplate` is considered, since only the finished lines
        // tell whether they run below the box.
        const FittedText fitted(text, object, FittedText::textBox(object, box, plated));
        if (fitted.isBlank())
            return;
        // A plate in the reach leaves the text where it would be without one, as the screen shows it.
        const bool isReachPlated = fitted.runsBelowBox() && isTrue(object.reachplate);
        const QMarginsF padding = FittedText::platePadding(object, box);
        if (plated || isReachPlated) {
            m_painter.setPen(Qt::NoPen);
            // Where both conditions hold, the whole plate wins over the translucent one.
            m_painter.setBrush(plateUnder(object.pen, isReachPlated));
            m_painter.drawRoundedRect(fitted.plate(padding), padding.left() / 2, padding.left() / 2);
        }
        m_painter.setPen(object.pen);
        fitted.paint(m_painter);
        // Counts the plate's padding even when no plate was drawn, and measures from the top as it
        // was lowered above. The value holds for all later texts with a `pixel` until another one
        // runs below its box.
        if (object.pixel > 0 && fitted.runsBelowBox())
            m_runPixels = (fitted.plate(padding).bottom() - box.top()) / object.pixel;
    }

    void paintLine(const LayoutObject &object, const QRectF &box)
    {
        m_painter.setPen(penOf(object));
        m_painter.drawLine(object.offset == 1 ? QLineF(box.topLeft(), box.bottomRight())
                                              : QLineF(box.bottomLeft(), box.topRight()));
    }

    void paintRectangle(const LayoutObject &object, const QRectF &box)
    {
        // Both pen and brush are set each time, because the painter would otherwise use what it
        // already holds.
        m_painter.setPen(object.outlined ? penOf(object) : Qt::NoPen);
        m_painter.setBrush(object.filled ? QBrush(object.fill) : Qt::NoBrush);
        m_painter.drawPath(shapeOf(object, box));
    }

    void paintPicture(const LayoutObject &object, const QRectF &box, const QString &path)
    {
        if (path.isEmpty() || box.isEmpty())
            return;
        // With `Cover` the place can be larger than the box; the clip below cuts off the excess.
        const QRectF place =
            PictureFrame{box, m_paper, object.fit, object.alignment}.place(m_pictures.size(path));
        // The root of the area scale, which rotation does not change: at 0.03 pixels per unit both
        // ways, a place 10000 units wide asks for 300 pixels.
        const double pixelsPerUnit = std::sqrt(std::abs(m_painter.deviceTransform().determinant()));
        const QImage image =
            m_pictures.image(path, (place.size() * pixelsPerUnit).toSize().expandedTo({1, 1}));
        // Rounds the corners of the part that shows, so a picture smaller than its box has its own
        // corners rounded, not the box's. Intersecting keeps the page's clip in force.
        m_painter.setClipPath(shapeOf(object, place & box), Qt::IntersectClip);
        m_painter.drawImage(place, image);
    }

    QPainter &m_painter;
    const Sheet &m_page;
    QRectF m_paper;
    PictureSource &m_pictures;
    /// How far below the top of its box the lines of a text that ran below the box reach, in pixels of the
    /// screen.
    std::optional<double> m_runPixels;
};

} // namespace

QSize DecodedPictures::size(const QString &path)
{
    return pictureSize(path);
}

QImage DecodedPictures::image(const QString &path, QSize pixels)
{
    // Expanding makes the picture cover the wanted pixels in both directions, so it need not be
    // enlarged to fill its place.
    return loadPicture(path, pixels, Qt::KeepAspectRatioByExpanding);
}

void paintPage(QPainter &painter, const QRectF &target, const Sheet &page, PictureSource &pictures)
{
    const QRectF paper = paperOf(page);

    const auto state = savedState(painter);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                           | QPainter::VerticalSubpixelPositioning);
    painter.setClipRect(target);
    painter.translate(target.topLeft());
    // The last transformation applies first: for a paper from -500 to 10500 on a target 1100
    // pixels wide, x = 0 moves to 500 and lands 50 pixels from the target's left.
    painter.scale(target.width() / paper.width(), target.height() / paper.height());
    painter.translate(-paper.topLeft());

    // One for each page, so that no text lowers those of another page.
    ObjectPainter objects(painter, page, pictures);
    for (const LayoutObject &object : page.layout.objects)
        objects.paint(object);
}

} // namespace tovalin
