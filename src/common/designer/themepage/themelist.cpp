#include "common/designer/themepage/themelist.h"

#include "common/data/installation.h"
#include "common/designer/canvas/themebackground.h"

#include <QPainter>

namespace tovalin {

namespace {

constexpr QSize tileSize(44, 26);
constexpr int rowHeight = 30;

QIcon tileOf(const Installation &installation, const Theme &theme, qreal pixelRatio)
{
    QPixmap tile(tileSize * pixelRatio);
    tile.setDevicePixelRatio(pixelRatio);
    const QRect area({}, tileSize);

    QPainter painter(&tile);
    ThemeBackground background;
    background.set(installation, theme);
    background.paint(painter, area);

    QFont font(theme.month.family());
    font.setPixelSize(tileSize.height() / 2);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(theme.month.color);
    painter.drawText(area, Qt::AlignCenter, "Aa");
    painter.setPen(QColor(0, 0, 0, 60));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.end();

    QIcon icon(tile);
    icon.addPixmap(tile, QIcon::Selected); // else the highlight would tint it
    return icon;
}

/// Paints its tile when it first comes into view, since that may mean reading a picture.
class ThemeItem : public QListWidgetItem
{
public:
    ThemeItem(const Installation &installation, const Theme &theme)
        : QListWidgetItem(theme.name)
        , m_installation(installation)
        , m_theme(theme)
    {
        setSizeHint({0, rowHeight});
    }

    QVariant data(int role) const override
    {
        if (role != Qt::DecorationRole)
            return QListWidgetItem::data(role);
        if (m_tile.isNull())
            m_tile = tileOf(m_installation, m_theme, listWidget()->devicePixelRatio());
        return m_tile;
    }

private:
    const Installation &m_installation;
    Theme m_theme;
    mutable QIcon m_tile;
};

} // namespace

bool ThemeFilter::passes(const Theme &theme) const
{
    return !field || (!(theme.*field).isEmpty() && (theme.*field).startsWith(value));
}

ThemeList::ThemeList(Installation &installation, QWidget *parent)
    : ChoiceList("themeList", parent)
    , m_installation(installation)
{
    setAccessibleName("Theme list");
    setIconSize(tileSize);
}

void ThemeList::refill()
{
    QList<Theme> themes = m_installation.themes().all();
    themes.removeIf([this](const Theme &theme) { return !m_filter.passes(theme); });
    if (themes == m_themes)
        return;

    const std::optional<Theme> before = highlighted();
    m_themes = themes;
    clear();
    for (const Theme &theme : std::as_const(m_themes))
        addItem(new ThemeItem(m_installation, theme));
    highlight(before.value_or(Theme()).id);
}

void ThemeList::setFilter(const ThemeFilter &filter)
{
    m_filter = filter;
    refill();
}

bool ThemeList::lists(ThemeId id) const
{
    return std::ranges::count(m_themes, id, &Theme::id) > 0;
}

std::optional<Theme> ThemeList::highlighted() const
{
    return marked() < 0 ? std::nullopt : std::optional(m_themes.at(marked()));
}

template <typename Value>
void ThemeList::highlightFirstWith(Value Theme::*field, const Value &value)
{
    const auto found = std::ranges::find(std::as_const(m_themes), value, field);
    mark(found == m_themes.cend() ? -1 : int(found - m_themes.cbegin()));
}

void ThemeList::highlight(const QString &name)
{
    highlightFirstWith(&Theme::name, name.trimmed());
}

void ThemeList::highlight(ThemeId id)
{
    highlightFirstWith(&Theme::id, id);
}

} // namespace tovalin
