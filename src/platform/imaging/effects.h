#pragma once

#include <QImage>

// Each effect takes a picture as loadPicture() gives it and returns the changed one, using every core.

namespace tovalin::effects {

/// Parts of red, green and blue, in thousandths.
struct Shares {
    int red;
    int green;
    int blue;
};

QImage turnClockwise(const QImage &picture);
QImage flipVertically(const QImage &picture);
QImage flipHorizontally(const QImage &picture);

QImage invert(const QImage &picture);

/// Adds `levels` to every channel; a negative number darkens.
QImage changeIntensity(const QImage &picture, int levels);

/// Equal shares give a neutral grey of the same brightness.
QImage tintedGray(const QImage &picture, Shares tint);

/// Scatters the red channel over `range` thousandths of its scale.
QImage addRedNoise(const QImage &picture, int range);

/// A grey relief lit from the north-east. At a depth of 500 a step in brightness is shown at its own height.
QImage emboss(const QImage &picture, int depth);

/// Square tiles of `tile` pixels, each in its mean colour.
QImage mosaic(const QImage &picture, int tile);

/// Smears the picture over `length` pixels towards the upper right.
QImage motionBlur(const QImage &picture, int length);

/// Gives each pixel the colour that is most common within `size` / 2 pixels of it. `size` is at most 15.
QImage oilPaint(const QImage &picture, int size);

} // namespace tovalin::effects
