#pragma once

#include <QStringView>

class QGlyphRun;
class QPainter;
class QRawFont;

namespace tovalin {

/// Whether the face paints its characters as pictures, as a face of coloured emoji does. A PDF file cannot
/// hold such a face as text.
bool paintsPictures(const QRawFont &face);

/// Draws the glyphs of a face of pictures as pictures, each where and as large as the run sets it, at the
/// resolution of the device: on a print, no coarser than the face's own pictures and than a photo print.
/// On a print the characters that they show follow as invisible text, so that the text of a PDF file holds
/// them.
void drawPictureCharacters(QPainter &painter, const QGlyphRun &run, QStringView characters);

} // namespace tovalin
