#pragma once

#include "common/designer/pages/toolpage.h"

#include <QMap>
#include <QStringList>

#include <optional>

namespace tovalin {

/// How one designer's theme page differs from the others. The defaults are what most of them have.
struct ThemePageProfile {
    /// The buttons of a product whose pages have themes of their own.
    struct PerPage {
        QString applyToAllCaption;
        QString applyToAllTip;
        QString undoTip;
        int firstPageOfAll = 0; ///< earlier pages keep their themes
    };

    struct Deletion {
        QString protectedPrefix = "Black Speckle";
        QString title = "Mervane";
        QString question = "Delete? Are you sure?";
        QString declinedNote = "No Delete";
    };

    QString heading = "Select a Theme";
    QString addCaption = " Add";
    /// Captions other than the colour's name; a blank one leaves the colour out.
    QMap<QString, QString> colorCaptions{{"White", " White"}};
    int colorColumns = 3; ///< in a theme page that stands beside the page
    Deletion deletion;
    std::optional<PerPage> perPage;
    bool doubleClickEdits = false;
    bool colorResetsCategory = false;
    bool opensWithThemesCategory = false; ///< which the category list shows without filtering by it
    bool highlightsNewTheme = true;
};

} // namespace tovalin
