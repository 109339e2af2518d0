#pragma once

#include <QList>
#include <QRandomGenerator>
#include <QRect>

namespace tovalin::test {

/// All the chance in a walk, so that its seed decides it.
class Dice
{
public:
    explicit Dice(quint32 seed)
        : m_random(seed)
    {
    }

    int below(qsizetype limit) { return m_random.bounded(std::max(1, int(limit))); }
    bool oneIn(qsizetype count) { return below(count) == 0; }
    QPoint pointIn(const QRect &area)
    {
        return area.topLeft() + QPoint{below(area.width()), below(area.height())};
    }

    template <typename Item>
    Item oneOf(const QList<Item> &items)
    {
        return items[below(items.size())];
    }

    /// A position in `weights`, each as likely as its weight says.
    qsizetype weighted(const QList<double> &weights)
    {
        double rest = m_random.bounded(std::reduce(weights.begin(), weights.end()));
        qsizetype position = 0;
        while (position + 1 < weights.size() && (rest -= weights[position]) >= 0)
            ++position;
        return position;
    }

private:
    QRandomGenerator m_random;
};

} // namespace tovalin::test
