/*
 * Keeps the id of the shown theme rather than a copy, so each read fetches the stored state. The
 * pickers all store through change(), which then emits the theme as it was saved. Stepping only
 * moves the id. The name checks compare the stored name with the other themes and with the names
 * noted when the editor opened.
 */
#include "themes/editedtheme.h"

#include "common/controls/picturecontrols.h"
#include "common/data/installation.h"
#include "platform/desktop/busy.h"
#include "platform/desktop/desktop.h"
#include "printing/themepicture.h"

#include <algorithm>

namespace tovalin {

namespace {

/// Two names that a user would read as one.
QString nameKey(const QString &name)
{
    // " Beach" and "beach" both give "beach".
    return name.trimmed().toCaseFolded();
}

} // namespace

EditedTheme::EditedTheme(Installation &installation, const ThemeEdit &edit, QWidget *window)
    : m_installation(installation)
    , m_window(window)
    , m_id(edit.theme)
    , m_appended(edit.isNew ? std::optional(edit.theme) : std::nullopt)
    , m_filter(edit.filter)
{
    // Noted for all themes, not just the shown one, because stepping can bring up others.
    for (const Theme &theme : m_installation.themes().all())
        m_namesAtOpening.insert(theme.id, theme.name);
}

Theme EditedTheme::get() const
{
    return m_installation.themes().get(m_id);
}

void EditedTheme::refresh()
{
    Q_EMIT changed(get());
}

void EditedTheme::change(const Change<Theme> &change)
{
    m_installation.themes().update(m_id, change);
    refresh();
}

void EditedTheme::pickColor(ThemeColor color)
{
    if (const auto picked = desktop().chooseColor(m_window, {}))
        change([&](Theme &theme) { color.in(theme) = *picked; });
}

// The pointer to member lets one method serve any text style of a theme. The chooser opens with
// the present font.
void EditedTheme::pickFont(TextStyle Theme::*text)
{
    const TextStyle old = get().*text;
    const auto font =
        desktop().chooseFont(m_window, {old.family(), old.pointSize(), old.bold(), old.italic()});
    if (font)
        change(
            [&](Theme &theme) { (theme.*text).setFont(font->face, font->size, font->bold, font->italic); });
}

void EditedTheme::pickBackgroundPicture()
{
    if (const auto path = chooseReadablePicture(m_window, m_installation.lastPictureFolder()))
        change([&](Theme &theme) { theme.backgroundPicture = m_installation.storedPath(*path); });
}

// The search starts at the shown theme and runs to the end of the list without wrapping. With
// themes 1 to 4, theme 2 shown and a filter that passes 1 and 4, the stored order leads to 4 and
// the reversed one to 1. If the shown theme is not in the list, nothing moves.
void EditedTheme::stepAlong(const QList<Theme> &themes)
{
    const auto shown = std::ranges::find(themes, m_id, &Theme::id);
    const auto next = std::find_if(shown, themes.end(), [this](const Theme &theme) {
        return theme.id != m_id && m_filter.passes(theme);
    });
    if (next != themes.end())
        m_id = next->id;
    // Emitted even when the theme stays the same.
    refresh();
}

void EditedTheme::stepForward()
{
    stepAlong(m_installation.themes().all());
}

void EditedTheme::stepBack()
{
    QList<Theme> themes = m_installation.themes().all();
    std::ranges::reverse(themes);
    stepAlong(themes);
}

QString EditedTheme::takenNameRefusal() const
{
    const QString name = get().name.trimmed();
    const QString key = nameKey(name);
    // A blank name is let through here; nameRefusal() deals with it. A change of only case or
    // outer spaces since opening also passes, even if another theme shares the name.
    if (key.isEmpty() || nameKey(m_namesAtOpening.value(m_id)) == key)
        return {};
    const QList<Theme> themes = m_installation.themes().all();
    const bool isTaken = std::ranges::any_of(
        themes, [&](const Theme &other) { return other.id != m_id && nameKey(other.name) == key; });
    return isTaken ? QString(R"(A theme named "%1" already exists - please rename your theme)").arg(name)
                   : QString();
}

QString EditedTheme::nameRefusal() const
{
    // Blank is tested first, since takenNameRefusal() has no objection to it.
    return get().name.trimmed().isEmpty() ? "Please name your theme" : takenNameRefusal();
}

void EditedTheme::giveBackTakenName()
{
    // If the name is not taken, nothing is stored and no signal is sent.
    if (!takenNameRefusal().isEmpty())
        change([this](Theme &theme) { theme.name = m_namesAtOpening.value(m_id); });
}

void EditedTheme::adoptBackgroundPicture()
{
    if (!m_appended)
        return;
    // Fetched by its own id, since the user may have stepped on to another theme by now.
    const Theme added = m_installation.themes().get(*m_appended);
    if (added.background != Theme::Background::Picture || added.name.trimmed().isEmpty()
        || added.backgroundPicture.trimmed().isEmpty())
        return;

    const Busy busy;
    // The file is written before the row changes, so after an exception the theme still names its
    // old picture. The update bypasses change(), so changed() is not emitted.
    const QString picture = writeThemePicture(m_installation, added);
    m_installation.themes().update(added.id, [&](Theme &theme) { theme.backgroundPicture = picture; });
}

} // namespace tovalin
