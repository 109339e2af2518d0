#pragma once

#include <QByteArray>
#include <QList>

namespace tovalin {

/// Qt's PDF writer tells which character a glyph of an embedded font shows only for the characters of the
/// Basic Multilingual Plane, so the text of the file would lack its emoji.
///
/// Returns the font's character map `map` with those glyphs that it does not map and whose outlines are those
/// of one of `characters`, in the installed face from which the font program `program` was made. Returns
/// nothing when no such glyph is found.
QByteArray completedCharacterMap(const QByteArray &map, const QByteArray &program,
                                 const QList<char32_t> &characters);

} // namespace tovalin
