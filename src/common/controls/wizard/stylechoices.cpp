/*
 * Shows groups of styles as radio buttons and writes the chosen one into a project's model page.
 * addTo() flattens the groups into m_styles and gives each button the index of its style as id, by
 * which applyTo() finds the style again. So addTo() has to run before applyTo().
 */
#include "common/controls/wizard/stylechoices.h"

#include "common/data/rows/page.h"
#include "platform/desktop/look.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

namespace tovalin {
namespace {

constexpr int columns = 4;
constexpr int columnWidth = 150;
constexpr int gapAboveHeading = 6;

} // namespace

// `initial` must be the caption of one of the styles. With no match no button is checked at first,
// and applyTo() has no valid index until the user picks one.
StyleChoices::StyleChoices(const QString &heading, const QList<StyleGroup> &groups, const QString &initial)
    : m_heading(heading)
    , m_groups(groups)
    , m_initial(initial)
{
}

void StyleChoices::addTo(QFormLayout &form)
{
    auto *card = setRole(new QFrame, Role::Card);
    card->setObjectName("styles");
    auto *grid = new QGridLayout(card);
    for (int column = 0; column < columns; ++column)
        grid->setColumnMinimumWidth(column, columnWidth);

    for (const StyleGroup &group : std::as_const(m_groups)) {
        if (!group.heading.isEmpty()) {
            auto *heading = setRole(new QLabel(group.heading), Role::Hint);
            heading->setContentsMargins(0, gapAboveHeading, 0, 0);
            grid->addWidget(heading, grid->rowCount(), 0, 1, columns);
        }
        // Taken once for each group, since rowCount() grows as buttons are added. With four
        // columns, place 5 lands in row firstRow + 1, column 1.
        const int firstRow = grid->rowCount();
        for (int place = 0; const ProjectStyle &style : group.styles) {
            auto *button = new QRadioButton(style.caption);
            button->setChecked(style.caption == m_initial);
            // The id is the index that the style takes in the next line, so the button must be
            // added before the list grows.
            m_buttons.addButton(button, int(m_styles.size()));
            m_styles << style;
            grid->addWidget(button, firstRow + place / columns, place % columns);
            ++place;
        }
    }
    form.addRow(setRole(new QLabel(m_heading), Role::Heading));
    form.addRow(card);
}

void StyleChoices::applyTo(Page &model) const
{
    const ProjectStyle &style = m_styles.at(m_buttons.checkedId());
    model.theme = style.theme;
    if (!style.title.isEmpty())
        model.texts[Page::caption] = style.title;
    if (!style.message.isEmpty())
        model.texts[Page::message] = style.message;
}

} // namespace tovalin
