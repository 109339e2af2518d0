/*
 * Puts a page's imprint on a Draft in every form it can take, each under a condition on the row's
 * kind, so the choice falls when the page prints.
 */
#include "content/layouts/pieces/imprint.h"

#include "content/layouts/pieces/boxes.h"
#include "content/layouts/pieces/style.h"

namespace tovalin::content {

namespace {

QString isKind(const QString &table, char kind)
{
    return QString("%1.ximprint = \"%2\"").arg(table).arg(kind);
}

void lines(Draft &draft, QRectF box, const QString &stem, Qt::Alignment alignment)
{
    const struct {
        double share;
        Type type;
    } rows[] = {{0.34, type::imprintName},
                {0.19, type::imprintAddress},
                {0.19, type::imprintAddress},
                {0.28, type::imprintTagline.times(0.9)}};

    // Kept before the loop because takeTop() shrinks `box`; the shares are parts of the full
    // height and add up to 1.
    const double height = box.height();
    int number = 0;
    for (const auto &row : rows)
        draft.field(QString("%1%2txt").arg(stem).arg(++number), takeTop(box, height * row.share), row.type)
            .aligned(alignment);
}

} // namespace

QString ImprintFields::isChosen() const
{
    // The outer brackets let callers put `not` in front.
    return QString("(%1 or %2 or %3)").arg(isKind(table, 'B'), isKind(table, 'C'), isKind(table, 'D'));
}

void ImprintFields::place(Draft &draft, const QRectF &box) const
{
    const QString stem = table + u'.' + fieldPrefix + "co";
    QRectF inner = inset(box, 0.08);
    draft.when(isKind(table, 'B'), [&] { lines(draft, inner, stem, Qt::AlignCenter); });
    draft.picture(stem + "img", inner).whole().when(isKind(table, 'C'));
    draft.when(isKind(table, 'D'), [&] {
        draft.picture(stem + "img", takeLeft(inner, inner.height(), 0.14)).whole();
        lines(draft, inner, stem, Qt::AlignLeft);
    });
}

} // namespace tovalin::content
