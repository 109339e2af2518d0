/*
 * Makes a texture of a single colour whose opacity comes from layered gradient noise. A field of
 * random slopes is set up once from the element's seed, then sampled for each pixel. The sample
 * may be folded into veins, then turned into relief, and is last mapped through `range` to an
 * alpha value. Equal attributes, area and resolution give an equal texture.
 */
#include "noise.h"

#include <QColor>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tovalin::content {
namespace {

/// Fractal gradient noise: smooth hills about one unit wide, with ever finer ones on top. Stays near -1 to 1.
class Field
{
public:
    Field(quint32 seed, int octaves)
        : m_octaves(octaves)
    {
        QRandomGenerator generator(seed);
        // Each slope is a unit vector in a random direction. They are drawn in array order from
        // the seeded generator, so changing the order or number of draws changes every texture.
        for (Slope &slope : m_slopes) {
            const double angle = generator.bounded(2 * std::numbers::pi);
            slope = {float(std::cos(angle)), float(std::sin(angle))};
        }
    }

    float at(float x, float y) const
    {
        constexpr float finer = 2.03F; // not quite 2, so that the octaves' lattices do not line up
        constexpr float fainter = 0.55F;
        float sum = 0;
        float weight = 1;
        // Adding the octave number to x makes each octave read other columns of slopes; near the
        // origin they would otherwise all use the same ones.
        for (int octave = 0; octave < m_octaves; ++octave, x *= finer, y *= finer, weight *= fainter)
            sum += weight * hill(x + float(octave), y);
        return sum;
    }

private:
    struct Slope {
        float x;
        float y;
    };
    static constexpr unsigned period = 64;

    /// For x and y that are not negative.
    float hill(float x, float y) const
    {
        // The conversion drops the fraction, which equals rounding down only because the
        // coordinates are not negative.
        const auto column = unsigned(x);
        const auto row = unsigned(y);
        const float u = x - float(column);
        const float v = y - float(row);
        const auto corner = [&](unsigned right, unsigned down) {
            // Slopes repeat every 64 cells. The right corners of column 63 are those of column 0,
            // so the pattern wraps without a seam.
            const Slope &slope = m_slopes[(row + down) % period * period + (column + right) % period];
            return slope.x * (u - float(right)) + slope.y * (v - float(down));
        };
        // The curve is level at both ends, so neighbouring cells meet without a crease: t = 0.25
        // moves only about 0.16 of the way, and t = 0.5 exactly half.
        const auto ease = [](float from, float to, float t) {
            return from + (to - from) * t * t * (3 - 2 * t);
        };
        return ease(ease(corner(0, 0), corner(1, 0), u), ease(corner(0, 1), corner(1, 1), u), v);
    }

    int m_octaves;
    std::array<Slope, period * period> m_slopes;
};

} // namespace

QImage noiseTexture(const Element &noise, const QRectF &area, double pixelsPerUnit)
{
    constexpr double pixelsPerFinestHill = 4;
    const auto cell = noise.numbers("cell", {100, 100});
    const auto range = noise.numbers("range", {0, 1});
    const int octaves = int(noise.number("octaves", 5));
    const auto veins = float(noise.number("veins", 0));
    const auto relief = float(noise.number("relief", 0));
    const auto low = float(range[0]);
    const auto span = float(range[1] - range[0]);
    // Alpha is masked off here so that each pixel's own can be combined in with a plain OR.
    const QRgb color = QColor(noise.attributes["fill"]).rgb() & RGB_MASK;
    const Field field(quint32(noise.number("seed", 1)), octaves);

    const QSizeF cells(area.width() / cell[0], area.height() / cell[1]);
    // Resolution grows with the detail: 3 by 2 cells with 5 octaves and no veins need 3 * 4 * 32 =
    // 384 by 256 pixels. The next line caps that at what the area can show.
    const QSizeF needed = cells * pixelsPerFinestHill * std::max<double>(1, veins) * (1 << octaves);
    QImage texture(needed.boundedTo(area.size() * pixelsPerUnit).toSize(), QImage::Format_ARGB32);
    const int width = texture.width();
    // The steps use the rounded size of the texture, so it still spans the whole area.
    const auto stepX = float(cells.width() / width);
    const auto stepY = float(cells.height() / texture.height());

    for (int y = 0; y < texture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(texture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            float value = field.at(float(x) * stepX, float(y) * stepY);
            // Folds the value into a wave between 0 and 1. With 5 veins, 0.3 becomes 1.5, whose
            // fraction 0.5 gives 0, while whole numbers give 1.
            if (veins != 0)
                value = std::abs(value * veins - std::floor(value * veins) - 0.5F) * 2;
            if (relief != 0) // the slope towards a light at the upper left
                value = (field.at(float(x) * stepX + relief, float(y) * stepY + relief) - value) / relief / 4;
            // With a range of 0.2 to 0.8, a value of 0.5 gives alpha 127. A range given from high
            // to low has a negative span and so inverts the opacity.
            line[x] = color | qRgba(0, 0, 0, int(std::clamp((value - low) / span, 0.0F, 1.0F) * 255));
        }
    }
    return texture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace tovalin::content
