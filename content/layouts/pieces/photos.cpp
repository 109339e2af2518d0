/*
 * Draws the photo parts that page layouts share: background, photos with border and shadow, a
 * caption over them and a row of holes. Everything goes into a Draft, where later pieces lie over
 * earlier ones, so the code works from back to front. Whether a piece prints is largely left to
 * condition texts built here from picture names and theme options.
 */
#include "content/layouts/pieces/photos.h"

#include "content/layouts/pieces/boxes.h"
#include "content/layouts/pieces/style.h"

namespace tovalin::content {

namespace {

/// A few ever larger, faint rectangles stand in for a blur.
void shadow(Draft &draft, const QRectF &box, double depth)
{
    constexpr int layers = 4;
    for (int layer = 1; layer <= layers; ++layer) {
        // A depth of 0.04 gives spreads of 0.01, 0.02, 0.03 and 0.04. The layers all overlap near
        // the box and only the last reaches the rim, so the shade thins outwards.
        const double spread = depth * layer / layers;
        draft.rectangle(inset(box, -spread).translated(0, depth / 2), Qt::black).faded(0.06).rounded(spread);
    }
}

} // namespace

void background(Draft &draft)
{
    draft.when("not csettings.bordertypc", [&] {
        draft.rectangle(draft.page(), Fill::Background);
        draft.picture("csettings.imagem", draft.page()).when("csettings.bordertypb");
    });
}

void framedPhoto(Draft &draft, const QString &picture, const Photo &photo, const Frame &frame)
{
    draft.when(exists(picture) + " and " + option::pictureBorder, [&] {
        if (photo.isTile) {
            // Of a tile's border only a seam shows: the later tile's, lying over the earlier photo.
            if (photo.box != draft.page())
                draft.rectangle(inset(photo.box, -frame.width * 0.6) & draft.page(), Fill::PictureBorder);
            // This leaves only the lambda; the picture below is still drawn.
            return;
        }
        const QRectF border = inset(photo.box, -frame.width);
        if (frame.castsShadow)
            shadow(draft, border, frame.width * 0.7);
        Piece piece = draft.rectangle(border, Fill::PictureBorder);
        if (!frame.castsShadow)
            piece.outlined(Qt::black);
    });
    // Outside the condition, so that the photo does not depend on the theme's border option.
    draft.picture(picture, photo.box);
}

void framedPhotos(Draft &draft, const QString &pictureStem, const Arrangement &arrangement,
                  const Frame &frame)
{
    for (const Photo &photo : arrangement.photos)
        framedPhoto(draft, pictureStem + QString::number(photo.slot), photo, frame);
}

QString photoBehind(const QRectF &box, const QString &pictureStem, const Arrangement &arrangement)
{
    QStringList conditions;
    for (const Photo &photo : arrangement.photos) {
        // Only the centre of the box counts, not a photo that merely overlaps a corner. If slots 1
        // and 2 both cover it, the result asks for either picture, joined by "or".
        if (photo.box.contains(box.center()))
            conditions.append(exists(pictureStem + QString::number(photo.slot)));
    }
    return conditions.join(" or ");
}

void captionedPhotos(Draft &draft, const QString &pictureStem, const QString &caption,
                     const Arrangement &arrangement)
{
    // The arrangement must have at least one caption area; further ones are ignored here.
    const QRectF box = arrangement.captions.first();
    background(draft);
    framedPhotos(draft, pictureStem, arrangement, {0.07, true});
    draft.field(caption, box, type::caption.times(1.6))
        .platedWhen(photoBehind(box, pictureStem, arrangement));
}

void bindingHoles(Draft &draft, Qt::Edge edge, const QString &condition)
{
    constexpr int count = 32;
    constexpr double fromEdge = 0.3;
    constexpr QSizeF size{0.11, 0.11};

    // The grid supplies only the horizontal positions; the height comes from y.
    const Grid row{inset(draft.page(), 0.45), count};
    const double y = edge == Qt::TopEdge ? fromEdge : draft.page().bottom() - fromEdge;
    for (int hole = 0; hole < count; ++hole) {
        // A corner radius of half the side, 0.055, turns the square into a circle.
        draft.rectangle(centeredOn({row.cell(hole).center().x(), y}, size), Qt::white)
            .outlined(color::softInk)
            .rounded(size.width() / 2)
            .when(condition);
    }
}

} // namespace tovalin::content
