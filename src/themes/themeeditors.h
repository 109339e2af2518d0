#pragma once

#include "common/designer/themepage/themelist.h"

#include <functional>

namespace tovalin {

class PageSession;

/// What a designer asks of its theme editor.
struct ThemeEdit {
    ThemeId theme = -1;
    /// Appended just now: its background picture is to become a file of its own.
    bool isNew = false;
    /// The themes that "<" and ">" visit in the card and book editors.
    ThemeFilter filter;
    /// What a click on the calendar sample's imprint lines runs; without it they take no clicks.
    std::function<void(QWidget *editor)> editImprint;
};

/// Runs the theme editor of the session's product, whose sample shows the pictures and texts of the session's
/// page. Every change is stored at once. Returns the theme that the editor showed last.
ThemeId runThemeEditor(QWidget *designer, const PageSession &session, const ThemeEdit &edit);

} // namespace tovalin
