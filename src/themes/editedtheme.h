#pragma once

#include "common/data/store/rows.h"
#include "themes/themecolor.h"
#include "themes/themeeditors.h"

#include <QHash>
#include <QObject>

namespace tovalin {

/// The theme that an editor shows, and all that can be done to it. Each change is stored at once; a cancelled
/// chooser changes nothing.
class EditedTheme : public QObject
{
    Q_OBJECT

public:
    /// Choosers open over `window`.
    EditedTheme(Installation &installation, const ThemeEdit &edit, QWidget *window);

    Installation &installation() const { return m_installation; }
    ThemeId id() const { return m_id; }
    Theme get() const;

    void change(const Change<Theme> &change);
    void pickColor(ThemeColor color);
    void pickFont(TextStyle Theme::*text);
    void pickBackgroundPicture();

    /// Each goes to the nearest theme that passes the filter, or stays if there is none.
    void stepForward();
    void stepBack();

    /// Why the shown theme may not be left under its name, or nothing. Themes are found by name, so a name
    /// that another theme holds is refused, unless the theme had it already when the editor opened.
    QString takenNameRefusal() const;

    /// As takenNameRefusal(), and a blank name is refused too.
    QString nameRefusal() const;

    /// Gives the shown theme back the name that it had when the editor opened, if another theme holds the
    /// one that it has now.
    void giveBackTakenName();

    /// Gives a new, named theme a copy of its background picture, so that the user's file may move.
    void adoptBackgroundPicture();

    void refresh();

Q_SIGNALS:
    void changed(const Theme &theme);

private:
    void stepAlong(const QList<Theme> &themes);

    Installation &m_installation;
    QWidget *m_window;
    ThemeId m_id;
    std::optional<ThemeId> m_appended;
    ThemeFilter m_filter;
    QHash<ThemeId, QString> m_namesAtOpening;
};

} // namespace tovalin
