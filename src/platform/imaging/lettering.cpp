#include "platform/imaging/lettering.h"

#include "platform/imaging/faces.h"
#include "platform/imaging/viewport.h"

#include <QPainter>

namespace tovalin {

QImage withText(QImage picture, const QString &text, const Lettering &lettering, const Viewport &viewport)
{
    constexpr double pixelsPerPoint = 96.0 / 72;
    constexpr QPoint shadowOffset(2, 2);

    if (text.isEmpty() || lettering.box.isEmpty())
        return picture;

    QFont font = withFallbacks(QFont(lettering.face));
    font.setPixelSize(std::max(1, qRound(lettering.pointSize * pixelsPerPoint)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);

    const QString drawable = drawableText(text, font);
    constexpr int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    // From the pixels the user sees into the picture's, shifted so that `origin` is the corner of `on`.
    const auto prepare = [&](QPainter &painter, QPoint origin) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(font);
        painter.translate(viewport.visiblePart().topLeft() - origin);
        painter.scale(1 / viewport.scale(), 1 / viewport.scale());
    };
    const auto write = [&](QImage &on, QPoint origin, const QColor &color, QPoint offset) {
        QPainter painter(&on);
        prepare(painter, origin);
        painter.setPen(color);
        painter.drawText(lettering.box.translated(offset), flags, drawable);
    };
    if (lettering.shadow) {
        // The shape of the text in the shadow's colour: an emoji casts a shadow, not a second picture of
        // itself. Only the part of the picture that the shadow's box covers, where the text is cut, is
        // painted twice, as this runs at every key.
        QRect covered;
        {
            QPainter measuring(&picture);
            prepare(measuring, {});
            constexpr int edge = 1; // for antialiasing
            covered = measuring.transform()
                          .mapRect(lettering.box.translated(shadowOffset))
                          .adjusted(-edge, -edge, edge, edge);
        }
        covered &= picture.rect();
        if (!covered.isEmpty()) {
            QImage shadow(covered.size(), QImage::Format_ARGB32_Premultiplied);
            shadow.fill(Qt::transparent);
            write(shadow, covered.topLeft(), *lettering.shadow, shadowOffset);
            QPainter painter(&shadow);
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(shadow.rect(), *lettering.shadow);
            painter.end();
            QPainter(&picture).drawImage(covered.topLeft(), shadow);
        }
    }
    write(picture, {}, lettering.color, {});
    return picture;
}

} // namespace tovalin
