#pragma once

#include "common/data/rows/theme.h"
#include "common/designer/pages/choicelist.h"

#include <optional>

namespace tovalin {

class Installation;

/// Which themes are listed: all, or those whose `field` is filled and begins with `value`.
struct ThemeFilter {
    bool passes(const Theme &theme) const;

    QString Theme::*field = nullptr;
    QString value;
};

/// The themes by name, each beside a tile in its colours.
class ThemeList : public ChoiceList
{
    Q_OBJECT

public:
    explicit ThemeList(Installation &installation, QWidget *parent = nullptr);

    /// Reads the themes anew. The highlight stays with its theme, if that is still listed.
    void refill();
    void setFilter(const ThemeFilter &filter);
    const ThemeFilter &filter() const { return m_filter; }

    bool lists(ThemeId id) const;
    std::optional<Theme> highlighted() const;

    /// Each highlights none if the theme is not listed.
    void highlight(const QString &name);
    void highlight(ThemeId id);

private:
    template <typename Value>
    void highlightFirstWith(Value Theme::*field, const Value &value);

    Installation &m_installation;
    ThemeFilter m_filter;
    QList<Theme> m_themes;
};

} // namespace tovalin
