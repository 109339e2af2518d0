#pragma once

#include "common/data/rows/theme.h"
#include "common/designer/themepage/themepageprofile.h"

#include <QWidget>

#include <functional>

class QComboBox;

namespace tovalin {

class ColorFilter;
class PageSession;
class ThemeList;

/// The tool page "Themes": gives the current page its theme, and keeps the library of themes.
class ThemePage : public QWidget
{
    Q_OBJECT

public:
    /// Runs the product's theme editor on a stored theme and returns when it has closed.
    using Editor = std::function<void(ThemeId theme, bool isNew)>;

    /// `orientation` is the direction in which the list, the filters and the buttons follow one another.
    ThemePage(PageSession &session, ThemePageProfile profile, Editor editor, Qt::Orientation orientation,
              QWidget *parent = nullptr);

    /// A page has come on screen: its theme is the one to which "Undo" returns.
    void enterPage();

    /// Lists every theme and highlights the page's. The filter controls keep what they show.
    void listAllThemes();

    /// The same, with "All" in both filter controls.
    void resetFilters();

    /// Edits the highlighted theme, or with none the page's.
    void editFonts();

    /// For an editor that steps through the listed themes.
    ThemeList &list() const { return *m_list; }

private:
    QLayout *makeList();
    QLayout *makeColors(int columns);
    QWidget *makeCategories();
    QLayout *makeButtons();
    QWidget *makeButton(const Command &command, void (ThemePage::*action)());

    QString nameOfPageTheme() const;
    void filterByColor(const QString &color);
    void filterByCategory(int entry);
    void applyHighlighted();
    void applyToAll();
    void undo();
    void add();
    void editHighlighted();
    void edit(ThemeId theme, bool isNew);
    void deleteHighlighted();

    PageSession &m_session;
    ThemePageProfile m_profile;
    Editor m_editor;
    ThemeList *m_list = nullptr;
    ColorFilter *m_colors = nullptr;
    QComboBox *m_categories = nullptr;
    QString m_themeAtEntry;
};

} // namespace tovalin
