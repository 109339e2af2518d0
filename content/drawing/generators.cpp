/*
 * Writes the generators in a drawing out as plain groups of shapes. expandGenerators() works from
 * the inside out: scatter(), tile() and ridge() choose places and let plant() put copies there,
 * while ring() only turns copies of its children. Chance comes from a Dice seeded by the element,
 * or from coordinates, so results repeat. They do so only while the draws keep their order: one
 * more or less changes those that follow.
 */
#include "generators.h"

#include <QLineF>
#include <QPolygonF>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace tovalin::content {
namespace {

/// Repeatable chance, started from an element's `seed`.
class Dice
{
public:
    explicit Dice(const Element &element)
        : m_generator(quint32(element.number("seed", 1)))
    {
    }

    double between(double low, double high) { return std::lerp(low, high, m_generator.generateDouble()); }
    qsizetype below(qsizetype limit) { return m_generator.bounded(limit); }

private:
    QRandomGenerator m_generator;
};

Element group(const Attributes &attributes, std::vector<Element> children)
{
    return {"g", attributes, {}, std::move(children)};
}

/// Puts the generator's children, in turn, on `places`, varied in size, angle, colour and opacity.
std::vector<Element> plant(const Element &generator, const QPolygonF &places, Dice &dice)
{
    const auto size = generator.numbers("size", {1, 1});
    const auto depth = generator.numbers("depth", {1, 1});
    const auto fade = generator.numbers("fade", {1, 1});
    const double turn = generator.number("turn", 0);
    const QStringList colors = generator.attributes["colours"].split(' ', Qt::SkipEmptyParts);
    const QRectF extent = places.boundingRect();

    std::vector<Element> copies;
    for (const QPointF &place : places) {
        // Runs from 0 at the topmost place to 1 at the lowest, and is 0 when all are level. With
        // depth "0.4 1" a place halfway down is scaled by 0.7.
        const double nearness = extent.height() > 0 ? (place.y() - extent.top()) / extent.height() : 0;
        const double scale = dice.between(size[0], size[1]) * std::lerp(depth[0], depth[1], nearness);
        // The transforms apply from right to left: a child is scaled and turned about its own
        // origin, then moved to its place.
        Attributes look{{"transform", QString::asprintf("translate(%g %g) rotate(%g) scale(%g)", place.x(),
                                                        place.y(), dice.between(-turn, turn), scale)}};
        if (fade[0] < 1)
            look["opacity"] = QString::number(dice.between(fade[0], fade[1]));
        if (!colors.isEmpty())
            look["fill"] = look["color"] = colors[dice.below(colors.size())];
        // The children take turns: of three, the fifth copy gets index 4 % 3 = 1, the second
        // child.
        copies.push_back(group(look, {generator.children.at(copies.size() % generator.children.size())}));
    }
    return copies;
}

std::vector<Element> scatter(const Element &generator)
{
    constexpr int triesPerPlace = 40;
    const QRectF area = generator.rect("area");
    const double gap = generator.number("gap", 0);
    const int count = int(generator.number("count", 1));

    Dice dice(generator);
    QPolygonF places;
    // The tries are limited because a wide gap may leave no room; the result then has fewer than
    // `count` places.
    for (int tries = count * triesPerPlace; tries > 0 && places.size() < count; --tries) {
        // Braces evaluate from left to right, so x is drawn before y; parentheses would leave the
        // order open.
        const QPointF place{dice.between(area.left(), area.right()), dice.between(area.top(), area.bottom())};
        const auto crowds = [&](QPointF other) { return QLineF(place, other).length() < gap; };
        if (gap == 0 || std::ranges::none_of(places, crowds))
            places.append(place);
    }
    std::ranges::stable_sort(places, {}, &QPointF::y); // nearer things cover farther ones
    return plant(generator, places, dice);
}

std::vector<Element> tile(const Element &generator)
{
    const QRectF area = generator.rect("area");
    const auto step = generator.numbers("step", {area.width(), area.height()});
    const double stagger = generator.number("stagger", 0);

    QPolygonF places;
    for (int row = 0; row * step[1] < area.height(); ++row) {
        // Odd rows start `stagger` further left: width 100, step 40 and stagger 20 give 0, 40, 80
        // in even rows and -20, 20, 60 in odd ones.
        for (double x = -stagger * (row % 2); x < area.width(); x += step[0])
            places.append(area.topLeft() + QPointF(x, row * step[1]));
    }
    Dice dice(generator);
    return plant(generator, places, dice);
}

std::vector<Element> ring(const Element &generator)
{
    const int count = int(generator.number("count", 1));
    std::vector<Element> copies;
    // A negative count would become a huge unsigned size and make reserve() throw; the loop gives
    // no copies for it.
    copies.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i)
        copies.push_back(
            group({{"transform", QString("rotate(%1)").arg(360.0 * i / count)}}, generator.children));
    return copies;
}

/// Appends the way from the line's end to `to`, broken up by moving each midpoint sideways. The shift depends
/// on the midpoint alone, so two shapes that share an edge (a mountain and its shaded face) fit exactly.
void appendRoughEdge(QPolygonF &line, QPointF to, double roughness)
{
    constexpr double shortestEdge = 3;
    const QPointF from = line.last();
    // `to` goes in unchanged, so corners stay put and the next stretch starts exactly where this
    // one ended.
    if (QLineF(from, to).length() < shortestEdge) {
        line.append(to);
        return;
    }
    const QPointF middle = (from + to) / 2;
    // Points from the lesser end to the greater whichever way the edge is drawn, so both
    // directions move the midpoint to the same side.
    const QPointF along = std::pair(from.x(), from.y()) < std::pair(to.x(), to.y()) ? to - from : from - to;
    // Lies between -0.5 and 0.5, so an edge 100 long with roughness 0.25 moves its midpoint by at
    // most 12.5.
    const double chance =
        std::remainder(std::sin(middle.x() * 12.9898 + middle.y() * 78.233) * 43758.5453, 1);
    appendRoughEdge(line, middle + QPointF(-along.y(), along.x()) * chance * roughness, roughness);
    appendRoughEdge(line, to, roughness);
}

std::vector<Element> ridge(const Element &generator)
{
    constexpr double usualRoughness = 0.25;
    const QList<double> corners = generator.numbers("points");
    QPolygonF line{{corners.value(0), corners.value(1)}};
    for (qsizetype i = 2; i + 1 < corners.size(); i += 2)
        appendRoughEdge(line, {corners[i], corners[i + 1]}, generator.number("rough", usualRoughness));

    Dice dice(generator);
    // Places are picked before the base is added, so that nothing is planted on the two lower
    // corners.
    QPolygonF places;
    while (places.size() < generator.number("count", 0))
        places.append(line[dice.below(line.size())]
                      + QPointF(0, dice.between(0, generator.number("sink", 0))));
    std::ranges::stable_sort(places, {}, &QPointF::y);

    if (generator.attributes.contains("base")) {
        const double base = generator.number("base", 0);
        line << QPointF(line.last().x(), base) << QPointF(line.first().x(), base);
    }
    QString points;
    for (const QPointF &point : line)
        points += QString::asprintf("%.1f,%.1f ", point.x(), point.y());

    std::vector<Element> shapes = plant(generator, places, dice);
    // Put first so that the planted copies lie over it. The polygon has no fill of its own and
    // inherits the one on the generator's group.
    shapes.insert(shapes.begin(), Element{"polygon", {{"points", points}}});
    return shapes;
}

} // namespace

Element expandGenerators(Element element)
{
    static const QMap<QString, std::vector<Element> (*)(const Element &)> generators{
        {"scatter", scatter}, {"tile", tile}, {"ring", ring}, {"ridge", ridge}};

    // Children come first because generators copy them: a scatter inside a ring is worked out once
    // and looks the same in each copy.
    for (Element &child : element.children)
        child = expandGenerators(std::move(child));
    // The group keeps the generator's attributes, so a transform on the generator moves all its
    // output together.
    if (const auto generate = generators.value(element.name))
        return group(element.attributes, generate(element));
    return element;
}

} // namespace tovalin::content
