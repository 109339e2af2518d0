#pragma once

#include "engine/restyling.h"
#include "platform/report/layout.h"

#include <functional>
#include <optional>

namespace tovalin::content {

/// A text's font as the layout file first holds it; a rule may replace all of it but the scale.
struct Type {
    double size = 10;
    bool bold = false;
    QColor color;
    double scale = 1;

    /// A theme has one size for a kind of text, be it on a CD case or on a wall: each page scales it.
    Type times(double factor) const { return {size, bold, color, scale * factor}; }
};

/// Adjusts the object that was just put on a Draft.
class Piece
{
public:
    explicit Piece(LayoutObject &object);

    Piece when(const QString &condition);
    Piece platedWhen(const QString &condition);
    /// Where the text runs below its box.
    Piece platedBelowWhen(const QString &condition);
    Piece aligned(Qt::Alignment alignment);
    Piece rounded(double radius);
    Piece turned(double degrees);
    Piece faded(double opacity);
    Piece outlined(const QColor &pen);
    Piece outlineOnly();
    Piece whole();
    Piece marked(const QString &comment);

private:
    LayoutObject &m_object;
};

/// A report layout in the making. All measures are inches; later pieces lie above earlier ones.
class Draft
{
public:
    explicit Draft(QSizeF size);

    QRectF page() const { return m_page; }

    Piece field(const QString &expression, const QRectF &box, const Type &type);
    /// A field that is an enlargement of its text area on screen, as large as `room` allows. So its text
    /// wraps and shrinks as it did while it was typed, at `pixelsPerPoint`. It may run as far below its box
    /// as the text may run below its area on screen, `reach` pixels, and keeps clear of an earlier text that
    /// runs below its own as it does there, with a `clearance` in pixels.
    Piece fieldAsOnScreen(const QString &expression, const QRectF &room, const Type &type, QSizeF textArea,
                          double pixelsPerPoint, int reach = 0, std::optional<int> clearance = {});
    Piece label(const QString &text, const QRectF &box, const Type &type);
    Piece picture(const QString &expression, const QRectF &box);
    Piece rectangle(const QRectF &box, Fill fill);
    Piece rectangle(const QRectF &box, const QColor &color);
    /// On a calendar page every line takes the theme's grid colour.
    Piece line(QPointF from, QPointF to);

    /// What `describe` adds prints only while `condition` holds.
    void when(const QString &condition, const std::function<void()> &describe);

    Layout layout(const QString &name) const;

private:
    LayoutObject &add(ObjectType type, const QRectF &box, const QString &expression = {});
    Piece text(ObjectType objectType, const QString &expression, const QRectF &box, const Type &type);

    QRectF m_page;
    QList<LayoutObject> m_objects;
};

} // namespace tovalin::content
