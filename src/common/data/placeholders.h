#pragma once

#include <QString>

/// What a new project holds until the user fills it in. None of it is ever printed.
namespace tovalin::placeholder {

inline const QString picture = QStringLiteral("dragdropimage.gif");
inline const QString caption = QStringLiteral("Type Caption Here");
inline const QString title = QStringLiteral("Type Title Here");
inline const QString message = QStringLiteral("Type Message Here");

inline bool isPicture(const QString &storedPath)
{
    return storedPath.startsWith(picture, Qt::CaseInsensitive);
}

inline bool isText(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed == caption || trimmed == title || trimmed == message;
}

} // namespace tovalin::placeholder

namespace tovalin {

/// Whether a picture field names a picture of the user's: it is neither blank nor the placeholder.
inline bool holdsPicture(const QString &storedPath)
{
    return !storedPath.trimmed().isEmpty() && !placeholder::isPicture(storedPath);
}

} // namespace tovalin
