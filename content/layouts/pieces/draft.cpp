/*
 * Collects the objects of a report layout in a list, turning inches into rounded layout units as
 * each one is stored. Every adding method goes through add() and returns a Piece, which holds a
 * reference to the new list entry and changes it in place. Use a Piece before the next object is
 * added, because a growing list may move its entries. layout() finally copies the list out along
 * with the page size.
 */
#include "content/layouts/pieces/draft.h"

#include "common/data/rows/textstyle.h"
#include "content/layouts/pieces/boxes.h"
#include "content/layouts/pieces/style.h"

#include <cmath>

namespace tovalin::content {

namespace {

/// A layout file holds two decimals of a font's scale.
constexpr double scaleSteps = 100;

double units(double inches)
{
    return std::round(inches * layoutUnitsPerInch);
}

// The colour stored beside a role's code; the date area falls under the default and starts out
// white.
QColor firstColor(Fill fill)
{
    switch (fill) {
    case Fill::Background:
        return color::mist;
    case Fill::WeekdayBar:
        return color::accent;
    default:
        return Qt::white;
    }
}

} // namespace

Piece::Piece(LayoutObject &object)
    : m_object(object)
{
}

Piece Piece::when(const QString &condition)
{
    QString &printwhen = m_object.printwhen;
    // Conditions add up instead of replacing each other: when(a) and then when(b) gives `(b) and
    // (a)`. The brackets keep an `or` inside either one together.
    printwhen = printwhen.isEmpty() ? condition : QString("(%1) and (%2)").arg(condition, printwhen);
    return *this;
}

Piece Piece::platedWhen(const QString &condition)
{
    // Unlike when(), a second call replaces the first condition.
    m_object.platewhen = condition;
    return *this;
}

Piece Piece::platedBelowWhen(const QString &condition)
{
    m_object.reachplate = condition;
    return *this;
}

Piece Piece::aligned(Qt::Alignment alignment)
{
    m_object.alignment = alignment;
    return *this;
}

Piece Piece::rounded(double radius)
{
    m_object.radius = units(radius);
    return *this;
}

Piece Piece::turned(double degrees)
{
    m_object.rotation = degrees;
    return *this;
}

Piece Piece::faded(double opacity)
{
    m_object.opacity = opacity;
    return *this;
}

Piece Piece::outlined(const QColor &pen)
{
    m_object.outlined = true;
    m_object.pen = pen;
    return *this;
}

Piece Piece::outlineOnly()
{
    m_object.filled = false;
    return outlined(color::rule);
}

Piece Piece::whole()
{
    m_object.fit = PictureFit::Contain;
    return *this;
}

Piece Piece::marked(const QString &comment)
{
    m_object.comment = comment;
    return *this;
}

Draft::Draft(QSizeF size)
    : m_page({}, size)
{
}

Piece Draft::field(const QString &expression, const QRectF &box, const Type &type)
{
    return text(ObjectType::Field, expression, box, type);
}

// Neither `pixelsPerPoint` nor a side of `textArea` may be 0, as both end up as divisors. At 2
// pixels per point an area of 288 by 144 pixels is 2 by 1 inches; in a room of 5 by 2.345 it could
// grow 2.345 times, is held to 2.34, and becomes a centred box of 4.68 by 2.34.
Piece Draft::fieldAsOnScreen(const QString &expression, const QRectF &room, const Type &type, QSizeF textArea,
                             double pixelsPerPoint, int reach, std::optional<int> clearance)
{
    constexpr double pointsPerInch = 72;
    const double inchesPerPixel = 1 / pixelsPerPoint / pointsPerInch;
    const QSizeF unscaled = textArea * inchesPerPixel;
    const double largest = unscaled.scaled(room.size(), Qt::KeepAspectRatio).width() / unscaled.width();
    // Rounded down, so that the box never outgrows the room, and to the steps in which text()
    // stores a font's scale, so that box and font grow by the same factor.
    const double scale = std::floor(largest * scaleSteps) / scaleSteps;
    Piece piece = field(expression, centeredOn(room.center(), unscaled * scale), type.times(scale));
    LayoutObject &object = m_objects.last();
    object.reach = units(reach * inchesPerPixel * scale);
    // A clearance of 0 still counts as given and sets the pixel size; leaving it out together with
    // a reach of 0 does not.
    if (reach > 0 || clearance) {
        object.pixel = units(inchesPerPixel * scale);
        object.clearance = clearance.value_or(0) * object.pixel;
    }
    return piece;
}

Piece Draft::label(const QString &text, const QRectF &box, const Type &type)
{
    // The object holds an expression, so fixed text is stored as a quoted string.
    return this->text(ObjectType::Label, u'"' + text + u'"', box, type);
}

Piece Draft::picture(const QString &expression, const QRectF &box)
{
    return Piece(add(ObjectType::Picture, box, expression));
}

Piece Draft::rectangle(const QRectF &box, Fill fill)
{
    const Piece piece = rectangle(box, firstColor(fill));
    // The overload for plain colours leaves this code unset; only here does the rectangle get its
    // role.
    m_objects.last().objcode = int(fill);
    return piece;
}

Piece Draft::rectangle(const QRectF &box, const QColor &color)
{
    LayoutObject &object = add(ObjectType::Rectangle, box);
    object.fill = color;
    return Piece(object);
}

Piece Draft::line(QPointF from, QPointF to)
{
    LayoutObject &object = add(ObjectType::Line, QRectF(from, to));
    object.pen = color::rule;
    return Piece(object);
}

void Draft::when(const QString &condition, const std::function<void()> &describe)
{
    // `describe` may add any number of objects, or none. Everything from this index on is new and
    // gets the condition on top of its own, so nested calls combine.
    const qsizetype first = m_objects.size();
    describe();
    for (qsizetype i = first; i < m_objects.size(); ++i)
        Piece(m_objects[i]).when(condition);
}

Layout Draft::layout(const QString &name) const
{
    return {name, {units(m_page.width()), units(m_page.height())}, m_objects};
}

LayoutObject &Draft::add(ObjectType type, const QRectF &box, const QString &expression)
{
    // Edges are rounded, not sizes, so boxes that share an edge still meet. Edges at 10.4 and 20.8
    // units become 10 and 21, and a neighbour that starts at 20.8 starts at 21 too.
    const QRectF inUnits(QPointF(units(box.left()), units(box.top())),
                         QPointF(units(box.right()), units(box.bottom())));
    return m_objects.emplace_back(LayoutObject{.objtype = type, .expr = expression, .box = inUnits});
}

Piece Draft::text(ObjectType objectType, const QString &expression, const QRectF &box, const Type &type)
{
    LayoutObject &object = add(objectType, box, expression);
    object.fontface = houseFace;
    object.fontsize = type.size;
    object.fontstyle = type.bold ? 1 : 0;
    object.fontscale = std::round(type.scale * scaleSteps) / scaleSteps;
    object.pen = type.color;
    return Piece(object);
}

} // namespace tovalin::content
