#include "common/designer/themepage/themepage.h"

#include "common/controls/servicelinks.h"
#include "common/data/installation.h"
#include "common/designer/pagesession.h"
#include "common/designer/themepage/colorfilter.h"
#include "common/designer/themepage/themelist.h"
#include "common/designer/tools/toolbuttons.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/desktop.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tovalin {

namespace {

constexpr int allCategories = 0;
constexpr int wideColorColumns = 4;

} // namespace

ThemePage::ThemePage(PageSession &session, ThemePageProfile profile, Editor editor,
                     Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_profile(std::move(profile))
    , m_editor(std::move(editor))
{
    const bool isWide = orientation == Qt::Horizontal;
    QBoxLayout *parts = pageColumn(this);
    parts->setDirection(isWide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    parts->addLayout(makeList(), 1);
    for (QLayout *part : {makeColors(isWide ? wideColorColumns : m_profile.colorColumns), makeButtons()}) {
        parts->addLayout(part);
        part->setAlignment(Qt::AlignTop);
    }
}

QLayout *ThemePage::makeList()
{
    m_list = new ThemeList(m_session.installation());
    onAction(m_list, &ThemeList::chosen, this, &ThemePage::applyHighlighted);
    if (m_profile.doubleClickEdits)
        onAction(m_list, &ThemeList::doubleClicked, this, &ThemePage::editHighlighted);

    auto *column = new QVBoxLayout;
    column->addWidget(pageHeading(m_profile.heading));
    column->addWidget(m_list);
    return column;
}

QLayout *ThemePage::makeColors(int columns)
{
    m_colors = new ColorFilter(m_profile.colorCaptions, columns);
    onAction(m_colors, &ColorFilter::chosen, this, &ThemePage::filterByColor);

    auto *column = new QVBoxLayout;
    column->setSpacing(toolSpacing);
    column->addWidget(pageHeading("  Filter By Color "));
    column->addWidget(m_colors);
    return column;
}

QWidget *ThemePage::makeCategories()
{
    m_categories = new QComboBox;
    m_categories->setObjectName("themeCategory");
    m_categories->setAccessibleName("Theme category");
    m_categories->addItems(QStringList("All") + Theme::categories());
    m_categories->setMaxVisibleItems(m_categories->count());
    onAction(m_categories, &QComboBox::activated, this, &ThemePage::filterByCategory);
    return m_categories;
}

QLayout *ThemePage::makeButtons()
{
    auto *column = new QVBoxLayout;
    column->setSpacing(toolSpacing);
    column->addWidget(pageHeading("  Filter By Category "));
    column->addWidget(makeCategories());
    if (const auto &perPage = m_profile.perPage) {
        column->addLayout(
            buttonRow({makeButton({"applyThemeToAll", perPage->applyToAllCaption, perPage->applyToAllTip},
                                  &ThemePage::applyToAll),
                       makeButton({"undoTheme", "Undo", perPage->undoTip}, &ThemePage::undo)}));
    }
    column->addWidget(makeButton({"editTheme", "Edit Theme", "Edit Theme"}, &ThemePage::editHighlighted));
    column->addLayout(
        buttonRow({makeButton({"addTheme", m_profile.addCaption, "Add Theme", "add.gif"}, &ThemePage::add),
                   makeButton({"deleteTheme", "  Delete", "Delete Theme", "delete.gif"},
                              &ThemePage::deleteHighlighted)}));
    column->addWidget(
        serviceLink("More Themes Available Online", m_session.installation(), Site::Calendar, "designs.htm"));
    return column;
}

QWidget *ThemePage::makeButton(const Command &command, void (ThemePage::*action)())
{
    QPushButton *button = commandButton(m_session.installation(), command);
    onAction(button, &QPushButton::clicked, this, action);
    return button;
}

void ThemePage::enterPage()
{
    m_themeAtEntry = nameOfPageTheme();
    resetFilters();
    if (m_profile.opensWithThemesCategory)
        m_categories->setCurrentText(m_session.theme().category);
}

void ThemePage::resetFilters()
{
    m_colors->reset();
    m_categories->setCurrentIndex(allCategories);
    listAllThemes();
}

void ThemePage::listAllThemes()
{
    m_list->setFilter({});
    m_list->highlight(nameOfPageTheme());
}

/// A page that names no theme has the one that it is painted with.
QString ThemePage::nameOfPageTheme() const
{
    const QString stored = m_session.page().theme;
    return stored.isEmpty() ? m_session.theme().name : stored;
}

void ThemePage::filterByColor(const QString &color)
{
    if (m_profile.colorResetsCategory)
        m_categories->setCurrentIndex(allCategories);
    m_list->setFilter({&Theme::primaryColor, color});
    m_list->mark(m_list->count() > 0 ? 0 : -1);
    applyHighlighted();
    m_list->setFocus(); // the arrow keys lead on to the colour's other themes
}

void ThemePage::filterByCategory(int entry)
{
    m_colors->reset();
    m_list->setFilter({&Theme::category, entry == allCategories ? QString() : m_categories->itemText(entry)});
    m_list->highlight(nameOfPageTheme());
}

void ThemePage::applyHighlighted()
{
    if (const auto theme = m_list->highlighted(); theme && !theme->name.isEmpty())
        m_session.change([&](Page &page) { page.theme = theme->name; });
}

void ThemePage::applyToAll()
{
    const QString name = m_session.theme().name;
    if (name.isEmpty())
        return;
    m_session.changeAllPages([&](Page &page) {
        if (page.number >= m_profile.perPage->firstPageOfAll)
            page.theme = name;
    });
}

void ThemePage::undo()
{
    m_list->setFilter({});
    m_list->highlight(m_themeAtEntry);
    applyHighlighted();
}

void ThemePage::add()
{
    const ThemeId added = m_session.installation().themes().add();
    edit(added, true);
    if (m_profile.highlightsNewTheme && m_list->lists(added))
        m_list->highlight(added);
}

void ThemePage::editHighlighted()
{
    if (const auto theme = m_list->highlighted())
        edit(theme->id, false);
}

void ThemePage::editFonts()
{
    edit(m_list->highlighted().value_or(m_session.theme()).id, false);
}

void ThemePage::edit(ThemeId theme, bool isNew)
{
    m_editor(theme, isNew);
    m_list->refill();
    m_session.refresh();
}

void ThemePage::deleteHighlighted()
{
    const ThemePageProfile::Deletion &deletion = m_profile.deletion;
    const auto theme = m_list->highlighted();
    if (!theme || theme->name.startsWith(deletion.protectedPrefix))
        return;

    const int row = m_list->marked();
    if (!desktop().showMessage(this, {deletion.title, deletion.question, Message::Icon::Exclamation,
                                      Message::Buttons::YesNoWithNoPreselected})) {
        if (!deletion.declinedNote.isEmpty())
            desktop().showNote(deletion.declinedNote);
        return;
    }
    m_session.installation().themes().remove(theme->id);
    m_list->refill();
    m_list->mark(std::min(row, m_list->count() - 1));
    m_session.refresh(); // a page that had the theme now prints with another
}

} // namespace tovalin
