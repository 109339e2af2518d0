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
    const auto write = [&](QImage &on, const QColor &color, QPoint offset) {
        QPainter painter(&on);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(font);
        painter.setPen(color);
        painter.translate(viewport.visiblePart().topLeft());
        painter.scale(1 / viewport.scale(), 1 / viewport.scale());
        painter.drawText(lettering.box.translated(offset), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         drawable);
    };
    if (lettering.shadow) {
        // The shape of the text in the shadow's colour: an emoji casts a shadow, not a second picture of
        // itself.
        QImage shadow(picture.size(), QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        write(shadow, *lettering.shadow, shadowOffset);
        QPainter painter(&shadow);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(shadow.rect(), *lettering.shadow);
        painter.end();
        QPainter(&picture).drawImage(0, 0, shadow);
    }
    write(picture, lettering.color, {});
    return picture;
}

} // namespace tovalin
