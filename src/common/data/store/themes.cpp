/*
 * Finds themes by name or id and settles which one a page gets. A name is turned into an id by
 * positionsOf(), and get() reads the theme behind it. Reading and updating first pass living(),
 * which throws for an id that is gone; remove() goes straight to the table.
 */
#include "common/data/store/themes.h"

#include "common/data/product.h"
#include "platform/core/error.h"

namespace tovalin {

QList<Theme> Themes::all() const
{
    QList<Theme> themes;
    for (ThemeId id : m_table.rows())
        themes.append(get(id));
    // The sort has to be stable so that themes of equal name keep the order of their rows.
    std::ranges::stable_sort(themes, {}, &Theme::name);
    return themes;
}

std::optional<Theme> Themes::find(const QString &name) const
{
    const QList<ThemeId> ids = positionsOf(name);
    return ids.isEmpty() ? std::nullopt : std::optional(get(ids.first()));
}

Theme Themes::get(ThemeId id) const
{
    Theme theme = read(living(id));
    theme.id = id;
    return theme;
}

Theme Themes::forPage(const Product &product, const QString &name) const
{
    if (!name.trimmed().isEmpty()) {
        for (const QString &candidate : {name, product.defaultTheme}) {
            if (const auto theme = find(candidate))
                return *theme;
        }
    }
    QStringList names = m_table.keys(keyField());
    names.removeOne(QString()); // themes that were abandoned in an editor
    // With no named theme left, the page gets a default-constructed Theme, not an error.
    return names.isEmpty() ? Theme() : get(positionsOf(names.first()).first());
}

ThemeId Themes::add(const Theme &theme) const
{
    return m_table.append(recordOf(theme));
}

void Themes::update(ThemeId id, const Change<Theme> &change) const
{
    write({living(id)}, change);
}

void Themes::remove(ThemeId id) const
{
    m_table.remove(id);
}

ThemeId Themes::living(ThemeId id) const
{
    if (!m_table.contains(id))
        throw Error("This theme has been deleted.");
    return id;
}

} // namespace tovalin
