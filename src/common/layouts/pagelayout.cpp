/*
 * Works out where a layout's texts may stand, how its slots stack, and which layout a stored code
 * means. The text rules build on textArea(): textReach() measures how far the caption's box goes
 * past it, and textClearance() compares the areas of two captions. A LayoutTable owns its layouts,
 * so pointers from find() and inChooserOrder() hold only while the table lives.
 */
#include "common/layouts/pagelayout.h"

#include <algorithm>
#include <numeric>

namespace tovalin {

namespace {

constexpr qsizetype codeLength = 2;
constexpr QMargins textMargins(2, 2, 2, 2);

} // namespace

QRect PageLayout::textArea(qsizetype caption) const
{
    // The index must be valid in `captions` even where printableCaptions has an entry, as the
    // fallback is evaluated first.
    QRect area = printableCaptions.value(caption, captions.at(caption));
    if (messagePanel.isNull())
        return area - textMargins;

    // The larger inset is used on both sides to centre the text on the panel: insets of 10 and 20
    // both become 20. A box wider than the panel gives 0 and is cut to the panel.
    const int side = std::max({0, area.left() - messagePanel.left(), messagePanel.right() - area.right()});
    area.setLeft(messagePanel.left() + side);
    area.setRight(messagePanel.right() - side);
    const bool isAbovePanel = area.top() < messagePanel.top();
    const int foot = isAbovePanel ? messagePanel.top() - 1 : messagePanel.bottom();
    area.setBottom(std::min(area.bottom(), foot));
    if (isAbovePanel) {
        // A title keeps clear of the foot of a photo that ends in its box, and of the photo's border.
        constexpr int clearOfPhoto = 6;
        // The bottom is cut before this loop, which compares photos with it. A photo ending at 200
        // moves the top to 204, and the margin then puts the text at 206.
        for (const QRect &slot : slots) {
            if (slot.intersects(area) && slot.bottom() < area.bottom())
                area.setTop(std::max(area.top(), slot.bottom() + clearOfPhoto - textMargins.top()));
        }
    }
    return area - textMargins;
}

int PageLayout::textReach(qsizetype caption) const
{
    const QRect box = printableCaptions.value(caption, captions.at(caption)) - textMargins;
    const bool isAbovePanel = !messagePanel.isNull() && box.top() < messagePanel.top();
    // With a box bottom of 120 and a panel top of 101, the area ends at 98 and the box at 118, so
    // the reach is 20.
    return isAbovePanel ? std::max(0, box.bottom() - textArea(caption).bottom()) : 0;
}

std::optional<int> PageLayout::textClearance(qsizetype caption) const
{
    // Between the plate below the earlier text's lines and the first line of this one.
    constexpr int gap = textMargins.bottom();
    const QRect area = textArea(caption);
    for (qsizetype earlier = 0; earlier < caption; ++earlier) {
        const QRect before = textArea(earlier);
        // The result is negative where the earlier text starts higher: tops of 80 and 110 give
        // -28. Adding that text's height, say 35, leaves 7 pixels to keep clear.
        if (textReach(earlier) > 0 && before.left() <= area.right() && area.left() <= before.right())
            return before.top() - area.top() + gap;
    }
    return std::nullopt;
}

const QRect *PageLayout::slotAbove(const QRect &caption) const
{
    constexpr int reach = 25;
    const auto found = std::ranges::find_if(slots, [&](const QRect &slot) {
        // The slot's foot may be at most 25 pixels above the caption's top, measured at the
        // caption's middle.
        return slot.bottom() <= caption.top() && slot.contains(caption.center().x(), caption.top() - reach);
    });
    return found == slots.end() ? nullptr : &*found;
}

QList<int> PageLayout::stackingOrder() const
{
    QList<int> indexes(slots.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    // Three slots give 1, 2, 0. The flag needs at least one slot, as takeFirst() may not be called
    // on an empty list.
    if (firstSlotOnTop)
        indexes.append(indexes.takeFirst());
    return indexes;
}

LayoutTable::LayoutTable(const QString &pictureFolder, QList<PageLayout> layouts)
    : m_layouts(std::move(layouts))
{
    for (PageLayout &layout : m_layouts)
        layout.picture.prepend(pictureFolder + u'\\');
}

const PageLayout *LayoutTable::find(QStringView code) const
{
    const auto found = std::ranges::find(m_layouts, code.left(codeLength).toString(), &PageLayout::code);
    return found == m_layouts.end() ? nullptr : &*found;
}

QList<const PageLayout *> LayoutTable::inChooserOrder() const
{
    QList<const PageLayout *> ordered;
    for (const PageLayout &layout : m_layouts)
        ordered.append(&layout);
    // The names differ only in their number, so the shorter name has the smaller one.
    std::sort(ordered.begin(), ordered.end(), [](const PageLayout *a, const PageLayout *b) {
        // Comparing the text alone would put "walllayout10.gif" before "walllayout2.gif".
        return std::pair(a->picture.size(), a->picture) < std::pair(b->picture.size(), b->picture);
    });
    return ordered;
}

} // namespace tovalin
