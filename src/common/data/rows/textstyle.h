#pragma once

#include <QColor>
#include <QString>

namespace tovalin {

/// The face of the printed texts that no theme restyles, such as those of the back covers that all wall
/// calendars share.
inline const QString houseFace = QStringLiteral("Lato");

/// The font and colour of one kind of text.
struct TextStyle {
    /// The bits of `style`.
    enum : int { Normal = 0, Bold = 1, Italic = 2 };

    /// The face to draw with: trimmed, and Arial when blank.
    QString family() const;
    /// The size to draw with: 10 when none is stored.
    int pointSize() const;
    bool bold() const { return style & Bold; }
    bool italic() const { return style & Italic; }

    /// Takes a font chooser's answer. Without a face in it, the old one stays.
    void setFont(const QString &family, int points, bool isBold, bool isItalic);

    bool operator==(const TextStyle &) const = default;

    QString face;
    int size = 0;
    int style = Normal;
    QColor color = QColor(0, 0, 0);
};

} // namespace tovalin
