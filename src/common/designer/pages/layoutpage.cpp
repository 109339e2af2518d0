/*
 * Shows the page layouts in groups, one list of picture tiles per group, and reports the layout
 * that the user chooses. The lists act as a single choice through mark(), which highlights a row
 * in one of them and clears the others without emitting chosen. Depending on the profile, a note
 * about full bleed follows either the user's choice or the marked layout, and a hint takes the
 * place of the lists during editing.
 */
#include "common/designer/pages/layoutpage.h"

#include "common/controls/picturecontrols.h"
#include "common/designer/pages/choicelist.h"
#include "common/designer/pages/toolpage.h"
#include "common/layouts/pagelayout.h"
#include "platform/desktop/look.h"

#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace tovalin {

namespace {

constexpr auto bleedText = "You have chosen a full bleed image layout.  Please adjust your image(s) to allow "
                           "up to 1/8\" of trimming "
                           "from the edge of the page. For more information, please click the help link.";

/// Draws a layout's picture alone, with a frame around the chosen one. Its code stands in for a lost picture.
class LayoutTile : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // Leaves 4 pixels on each side for the frame, so an icon size of 60x80 makes a tile of
        // 68x88, whatever the size of the picture itself.
        return option.decorationSize.grownBy(frame);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        constexpr int radius = 5;
        const bool isEnabled = option.state & QStyle::State_Enabled;
        const bool isChosen = option.state & QStyle::State_Selected;
        const auto picture = index.data(Qt::DecorationRole).value<QIcon>();
        // actualSize() may be smaller than the icon size but never larger, so the frame hugs the
        // picture and still fits into the tile.
        const QSize size =
            picture.isNull() ? option.decorationSize : picture.actualSize(option.decorationSize);
        const QRect place = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, option.rect);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // A disabled tile gets no frame, not even the chosen one. On an enabled tile, being chosen
        // takes precedence over the mouse being above it.
        if (isEnabled && (isChosen || option.state & QStyle::State_MouseOver)) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(isChosen ? look::highlight : look::stage);
            painter->drawRoundedRect(place + frame, radius, radius);
        }
        if (picture.isNull()) {
            painter->setPen(look::ink);
            painter->drawText(option.rect, Qt::AlignCenter, index.data().toString());
        } else {
            picture.paint(painter, place, Qt::AlignCenter, isEnabled ? QIcon::Normal : QIcon::Disabled);
        }
        painter->restore();
    }

private:
    static constexpr QMargins frame{4, 4, 4, 4};
};

} // namespace

LayoutPage::LayoutPage(const Installation &installation, LayoutPageProfile profile, QWidget *parent)
    : QWidget(parent)
    , m_profile(std::move(profile))
    , m_editingHint(pageHint("editingHint", "Save or cancel the picture to choose another layout."))
    , m_bleedNote(setRole(pageHint("bleedNote", bleedText), Role::Notice))
{
    QVBoxLayout *column = pageColumn(this);
    // The parameter has been moved from, so the groups must be read from the member.
    for (const LayoutPageProfile::Group &group : std::as_const(m_profile.groups)) {
        column->addWidget(pageHeading(group.heading));
        m_lists << makeList(installation, group.layouts);
        // The height is shared by the number of layouts: groups of six and three get it in the
        // ratio 2 to 1.
        column->addWidget(m_lists.last(), int(group.layouts.size()));
    }
    // With the lists hidden, this stretch lets the hint fill their space.
    column->addWidget(m_editingHint, 1);
    column->addWidget(m_bleedNote);

    m_editingHint->setAlignment(Qt::AlignCenter);
    m_editingHint->hide();
    m_bleedNote->hide();
}

ChoiceList *LayoutPage::makeList(const Installation &installation, const QList<const PageLayout *> &layouts)
{
    // Counts the lists made so far, so it must run before the new one is appended: the names are
    // layoutList, layoutList2, layoutList3 and so on.
    auto *list =
        new ChoiceList("layoutList" + (m_lists.isEmpty() ? "" : QString::number(m_lists.size() + 1)));
    list->setAccessibleName("Page layouts");
    list->setFrameShape(QFrame::NoFrame);
    list->setViewMode(QListView::IconMode);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setSpacing(1);
    list->setIconSize(m_profile.pictureSize);
    list->setItemDelegate(new LayoutTile(list));
    list->viewport()->setCursor(Qt::PointingHandCursor);
    // Makes the viewport repaint as the mouse moves over the tiles, which the hover frame relies
    // on.
    list->viewport()->setAttribute(Qt::WA_Hover);
    for (const PageLayout *layout : layouts)
        new QListWidgetItem(stockPicture(installation, layout->picture), layout->code, list);

    // The rows were added in the order of the layouts, so a row number indexes the captured copy
    // directly. Keep it that way if the list is ever sorted or filtered.
    connect(list, &ChoiceList::chosen, this, [this, layouts](int row) {
        if (m_profile.bleedNote == LayoutPageProfile::BleedNote::AfterChoice)
            m_bleedNote->setVisible(layouts[row]->fullBleed);
        Q_EMIT chosen(layouts[row]);
    });
    return list;
}

// Compares just the first two characters, so "12ab" marks the layout with code "12". An unknown
// code leaves marks and note as they are. If two groups hold the same code, the later one ends up
// marked.
void LayoutPage::mark(const QString &code)
{
    for (qsizetype group = 0; group < m_lists.size(); ++group) {
        const QList<const PageLayout *> &layouts = m_profile.groups[group].layouts;
        const auto found = std::ranges::find(layouts, code.left(2), &PageLayout::code);
        if (found == layouts.end())
            continue;
        for (ChoiceList *list : std::as_const(m_lists))
            list->mark(list == m_lists[group] ? int(found - layouts.begin()) : -1);
        if (m_profile.bleedNote == LayoutPageProfile::BleedNote::WhileShown)
            m_bleedNote->setVisible((*found)->fullBleed);
    }
}

// Without hiddenWhileEditing this has no visible effect: the lists stay and the hint remains
// hidden.
void LayoutPage::setEditing(bool editing)
{
    const bool hidden = editing && m_profile.hiddenWhileEditing;
    for (ChoiceList *list : std::as_const(m_lists))
        list->setHidden(hidden);
    m_editingHint->setVisible(hidden);
}

// Disabling a list also changes how its tiles are drawn: pictures in the disabled mode and no
// frame. The mark itself is kept and shows again once the list is enabled.
void LayoutPage::setChoosable(bool choosable)
{
    for (ChoiceList *list : std::as_const(m_lists))
        list->setEnabled(choosable);
}

} // namespace tovalin
