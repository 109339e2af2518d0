#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

namespace tovalin {

/// Positions, sizes and papers are measured in 1/10000 inch.
inline constexpr double layoutUnitsPerInch = 10000;
inline constexpr double layoutUnitsPerPoint = layoutUnitsPerInch / 72;

/// The width of a pen of size 1: half a point.
inline constexpr double layoutUnitsPerPenSize = layoutUnitsPerPoint / 2;

enum class ObjectType { Label = 5, Line = 6, Rectangle = 7, Field = 8, Picture = 10 };

enum class PictureFit {
    Cover,   ///< fills the box and is clipped to it
    Contain, ///< shows whole inside the box
};

/// One thing on a page, and one row of a layout file. The members are named after the file's fields.
struct LayoutObject {
    ObjectType objtype = ObjectType::Label;

    /// The object's role. Like `comment`, it is for those who restyle a layout: the painter ignores it.
    int objcode = 0;

    /// Field: the expression whose text it prints (see Expression). Picture: the expression that names its
    /// file. Label: its text, between double quotes.
    QString expr;

    /// `hpos`, `vpos`, `width` and `height`. An outline is centred on its sides.
    QRectF box;

    /// An expression; the object is left out while it is false. Blank means always.
    QString printwhen;

    QString comment;

    /// A text wraps, then shrinks until its ink fits its box. A blank face is Arial, size 0 is 10 points.
    QString fontface;
    double fontsize = 0;
    int fontstyle = 0;    ///< 0 normal, 1 bold, 2 italic, 3 bold italic
    double fontscale = 1; ///< multiplies `fontsize`, so that one style suits small pages and large ones

    /// An expression. While it is true the text lies on a translucent plate, dark under a light pen and light
    /// under a dark one, which keeps it readable on a photo. Blank means never.
    QString platewhen;

    /// How far below its box a text that is too tall for the box may run, onto what lies there. Such a text
    /// starts at the box's top, and shrinks only when it is too tall for the box and its reach together. Its
    /// plate takes none of that room, but lies around it.
    double reach = 0;

    /// An expression. While it is true, a text that runs below its box lies on a plate as with `platewhen`,
    /// but whole, not translucent: it keeps the text readable on what it runs onto, and hides the edges that
    /// lie there, such as an outline. Blank means never.
    QString reachplate;

    /// How many units a pixel of the screen amounts to, for a text that is an enlargement of one on screen;
    /// 0 for any other. Texts that have it keep clear of one another as they do on screen, in whole pixels.
    double pixel = 0;

    /// For a text with a `pixel`, while a text with one painted before it runs below its box: the text starts
    /// below the plate of that text, as far below the top of its box as that plate reaches below the top of
    /// the earlier text's box, plus this. So a card's message keeps clear of a title that runs onto the
    /// message panel.
    double clearance = 0;

    /// Where a text or a picture sits in its box; centred in a direction that is not given.
    Qt::Alignment alignment = Qt::AlignCenter;

    QColor pen = Qt::black; ///< of texts, lines and outlines
    QColor fill = Qt::white;
    double pensize = 1;

    /// What a rectangle shows, whichever colours it is given. A pen of size 0 draws nothing either.
    bool filled = true;
    bool outlined = false;

    /// A line runs from corner to corner of its box: 1 from the top left, 0 from the bottom left.
    int offset = 1;

    /// Rounds the corners of a rectangle or a picture. Half a square's side makes a circle.
    double radius = 0;

    double rotation = 0; ///< degrees clockwise about the centre of the box
    double opacity = 1;
    PictureFit fit = PictureFit::Cover;

    bool operator==(const LayoutObject &) const = default;
};

/// The design of a page. Later objects are painted over earlier ones.
///
/// On a paper of another size the design is scaled evenly and centred, so that every box keeps its
/// proportions; only those sides of a box that touch the design's edge move out to the paper's edge.
struct Layout {
    QString name; ///< for messages; that of its file, when it was read from one
    QSizeF size;
    QList<LayoutObject> objects;

    bool operator==(const Layout &) const = default;
};

/// The file of a layout, as in "card7.layout".
QString layoutFileName(const QString &name);

/// A missing or damaged file, or one with a malformed expression, is an Error that names it.
Layout readLayout(const QString &path);

/// Replaces the file in one step. Refuses a malformed expression.
void writeLayout(const QString &path, const Layout &layout);

} // namespace tovalin
