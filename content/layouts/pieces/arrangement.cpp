/*
 * Carries a layout from the designer's pixels over to paper. arrange() chooses between two ways:
 * bleed() stretches a full-bleed page so that its tiles reach the paper's edges, using one Axis
 * for each direction, and center() scales the contents evenly and centres them in the safe area.
 * Both list photos in stacking order, with slot numbers that count from 1. arrangePhotos() does
 * the same without captions, for pages that place their own, and hangCaption() then adds one below
 * the photos.
 */
#include "content/layouts/pieces/arrangement.h"

#include "common/layouts/pagelayout.h"
#include "content/layouts/pieces/boxes.h"

#include <algorithm>
#include <optional>

namespace tovalin::content {

namespace {

/// On screen, tiles miss the page's edges and one another by up to this many pixels.
constexpr int slack = 5;

/// How much more of the page's width a layout may take on paper than on screen, where there is room.
constexpr double mostGrowth = 1.3;

// A slot touches when it is not wholly inside the page shrunk by `slack`: one that starts 3 pixels
// from the left does, one 40 pixels from every edge does not.
bool touchesEdge(const QRect &slot, QSize page)
{
    return !QRect({}, page).adjusted(slack, slack, -slack, -slack).contains(slot);
}

// One slot at the edge makes its whole row tiles, so a photo in the middle of a row counts
// although it touches no edge itself.
bool isTile(const QRect &slot, const PageLayout &layout)
{
    return std::ranges::any_of(layout.slots, [&](const QRect &other) {
        return other.top() == slot.top() && other.height() == slot.height()
               && touchesEdge(other, layout.page);
    });
}

/// One direction of a full-bleed page, on screen and on paper.
class Axis
{
public:
    Axis(double screenLength, double paperLength)
        : m_screenLength(screenLength)
        , m_paperLength(paperLength)
        , m_starts{0}
        , m_ends{screenLength}
    {
    }

    /// Returns the tile's start and end, lined up with the page's or with those of the tiles before it.
    std::pair<double, double> addTile(double start, double end)
    {
        // Starts are compared only with starts, and ends only with ends. The first tile near a
        // line sets it for the later ones.
        return m_tiles.emplace_back(snap(start, m_starts), snap(end, m_ends));
    }

    double evenScale() const { return m_paperLength / m_screenLength; }
    bool hasFreeStretch() const { return freeStretch().has_value(); }

    /// Where tiles leave a stretch free, they get `scale` and that stretch makes up the difference.
    double map(double position, double scale) const
    {
        // Without a free stretch, the whole length takes up the difference, which amounts to an
        // even scale. Say 400 pixels go onto 12 inches at a scale of 0.02, with 100 to 300 free:
        // the surplus is 12 - 8 = 4, so 100 maps to 2, 200 to 6, 300 to 10 and 400 to 12. The
        // page's end thus meets the paper's end at any scale.
        const auto [start, end] = freeStretch().value_or(std::pair(0, m_screenLength));
        const double surplus = m_paperLength - m_screenLength * scale;
        return position * scale + surplus * std::clamp((position - start) / (end - start), 0.0, 1.0);
    }

private:
    static double snap(double position, QList<double> &lines)
    {
        const auto near =
            std::ranges::find_if(lines, [&](double line) { return std::abs(line - position) <= slack; });
        return near == lines.end() ? lines.emplace_back(position) : *near;
    }

    std::optional<std::pair<double, double>> freeStretch() const
    {
        auto tiles = m_tiles;
        // An empty tile at the far end makes a gap after the last real tile show up like the
        // others. With no tiles at all, the whole length is free.
        tiles.emplace_back(m_screenLength, m_screenLength);
        std::sort(tiles.begin(), tiles.end());
        double covered = 0;
        for (const auto &[start, end] : tiles) {
            if (start > covered)
                return std::pair(covered, start);
            // The maximum matters where a tile ends before an earlier one does, as 100 to 200 does
            // after 0 to 400.
            covered = std::max(covered, end);
        }
        return std::nullopt;
    }

    double m_screenLength;
    double m_paperLength;
    QList<double> m_starts;
    QList<double> m_ends;
    QList<std::pair<double, double>> m_tiles;
};

Arrangement bleed(const PageLayout &layout, const Stage &stage)
{
    Axis across(layout.page.width(), stage.area.width());
    Axis down(layout.page.height(), stage.area.height());
    Arrangement result{stage.paper};
    // All tiles must be added before anything is mapped, since the free stretch depends on the
    // full set.
    for (int index : layout.stackingOrder()) {
        const QRect &slot = layout.slots[index];
        Photo &photo = result.photos.emplace_back(Photo{slot, index + 1, isTile(slot, layout)});
        if (photo.isTile) {
            const auto [left, right] = across.addTile(photo.box.left(), photo.box.right());
            const auto [top, bottom] = down.addTile(photo.box.top(), photo.box.bottom());
            photo.box.setCoords(left, top, right, bottom);
        }
    }

    // The direction without a free stretch has to fit exactly, so it sets the scale, and the other
    // one's free stretch absorbs the difference. Tiles then keep their proportions. If both have
    // one, the height decides.
    const double scale = (across.hasFreeStretch() ? down : across).evenScale();
    const auto map = [&](const QRectF &box) {
        return QRectF(QPointF(across.map(box.left(), scale), down.map(box.top(), scale)),
                      QPointF(across.map(box.right(), scale), down.map(box.bottom(), scale)));
    };
    // Tiles are mapped by their corners, to stay flush with the edges and each other. Other photos
    // move only by their centres and scale evenly, so that a stretch never distorts them.
    for (Photo &photo : result.photos)
        photo.box =
            photo.isTile ? map(photo.box) : centeredOn(map(photo.box).center(), photo.box.size() * scale);
    // Texts are clipped to the safe area, as the mapping may carry them to the paper's edge.
    for (const QRect &caption : layout.captions)
        result.captions.append(map(caption) & stage.safe);
    result.messagePanel = map(layout.messagePanel) & stage.safe;
    return result;
}

Arrangement center(const PageLayout &layout, const Stage &stage)
{
    // A null message panel adds nothing to the bounds, and it maps to an empty box, which sketch()
    // does not draw.
    QRectF bounds = layout.messagePanel;
    for (const QRect &box : layout.slots + layout.captions)
        bounds |= box;
    // The tightest of three limits wins. With 800 pixels for 12 inches, growth allows 1.3 * 12 /
    // 800 = 0.0195; contents of 600 by 500 in a safe area of 11 by 8 allow 0.0183 and 0.016, so
    // the scale is 0.016.
    const double scale =
        std::min({mostGrowth * stage.area.width() / layout.page.width(), stage.safe.width() / bounds.width(),
                  stage.safe.height() / bounds.height()});
    const auto map = [&](const QRectF &box) {
        return QRectF(stage.safe.center() + (box.topLeft() - bounds.center()) * scale, box.size() * scale);
    };

    Arrangement result{.paper = stage.paper, .messagePanel = map(layout.messagePanel)};
    for (int index : layout.stackingOrder())
        result.photos.append({map(layout.slots[index]), index + 1});
    for (const QRect &caption : layout.captions)
        result.captions.append(map(caption));
    return result;
}

} // namespace

void Arrangement::hangCaption(QRectF lowest, double gap)
{
    QRectF bounds;
    for (const Photo &photo : photos)
        bounds |= photo.box;
    // The caption follows the photos up but never goes below `lowest`. With a top of 7.98 and a
    // gap of 0.22, photos that end at 7 put it at 7.22, while photos that end at 7.9 leave it at
    // 7.98.
    lowest.moveTop(std::min(lowest.top(), bounds.bottom() + gap));
    captions.append(lowest);
}

Arrangement arrange(const PageLayout &layout, const Stage &stage)
{
    return layout.fullBleed ? bleed(layout, stage) : center(layout, stage);
}

Arrangement arrangePhotos(PageLayout layout, const Stage &stage)
{
    // Clears the captions of this function's own copy. In center() they then no longer count
    // towards the bounds, which can leave the photos more room to grow.
    layout.captions.clear();
    return arrange(layout, stage);
}

} // namespace tovalin::content
