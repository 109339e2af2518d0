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
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.translate(viewport.visiblePart().topLeft());
    painter.scale(1 / viewport.scale(), 1 / viewport.scale());

    const auto write = [&](const QColor &color, QPoint offset) {
        painter.setPen(color);
        painter.drawText(lettering.box.translated(offset), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         drawable);
    };
    if (lettering.shadow)
        write(*lettering.shadow, shadowOffset);
    write(lettering.color, {});
    painter.end();
    return picture;
}

} // namespace tovalin
