#pragma once

#include "themes/editorprofile.h"

/// Likenesses of the printed pages, on which a theme is tried out.
namespace tovalin::samples {

extern const ThemeEditorProfile::Sample photoPage;
extern const ThemeEditorProfile::Sample datePage;
extern const ThemeEditorProfile::Sample card;
extern const ThemeEditorProfile::Sample uprightCard;
extern const ThemeEditorProfile::Sample bookPage;
extern const ThemeEditorProfile::Sample poster;
extern const ThemeEditorProfile::Sample uprightPoster;

} // namespace tovalin::samples
