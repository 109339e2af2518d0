#pragma once

#include "common/data/rows/textstyle.h"
#include "common/data/store/schema.h"

namespace tovalin {

/// Tells themes apart, whose names may be blank or equal. Valid until the tables are purged.
using ThemeId = int;

/// A named set of fonts, colours and options. The defaults are those of a newly added theme.
struct Theme {
    enum class Background { Color, Picture, None };

    static const Schema<Theme> schema;

    /// The values of `category` and `primaryColor`, in the order in which the editors offer them.
    static const QStringList &categories();
    static const QStringList &primaryColors();

    bool operator==(const Theme &) const = default;

    ThemeId id = -1; ///< set by Themes when it reads the row
    QString name;
    QString category;
    QString primaryColor;

    Background background = Background::Color;
    QColor backgroundColor{128, 128, 128};
    QString backgroundPicture; ///< stored path

    bool showPictureBorder = true;
    QColor pictureBorderColor{255, 255, 255};
    bool showGrid = true;
    QColor gridColor{192, 192, 192};
    int gridWidth = 1;
    bool showWeekdayBar = true;
    QColor weekdayBarColor{153, 153, 153};
    bool showDateArea = true;
    QColor dateAreaColor{255, 255, 255};
    bool showMessageBox = true;
    QColor messageBoxColor{255, 255, 255};
    bool showAdjacentMonths = true;
    QColor eventColor{0, 0, 0}; ///< of the days with an event, on annual pages

    TextStyle year{"Arial", 28, TextStyle::Bold, {255, 255, 255}};
    TextStyle month{"Arial", 16, TextStyle::Bold, {255, 255, 255}};
    TextStyle weekdays{"Arial", 10, TextStyle::Bold, {255, 255, 255}};
    TextStyle dayNumbers{"Arial", 9, TextStyle::Bold, {0, 0, 0}};
    TextStyle dayTexts{"Arial", 8, TextStyle::Normal, {102, 102, 102}};
    TextStyle caption{"Arial", 11, TextStyle::Bold, {255, 255, 255}};
    TextStyle imprintName{"Arial", 14, TextStyle::Bold, {0, 0, 0}};           ///< line 1
    TextStyle imprintAddress{"Arial", 8, TextStyle::Normal, {128, 128, 128}}; ///< lines 2 and 3
    TextStyle imprintTagline{"Arial", 12, TextStyle::Bold, {0, 0, 0}};        ///< line 4
    TextStyle cardTitle{"Arial", 14, TextStyle::Bold, {255, 255, 255}};
    TextStyle cardMessage{"Tahoma", 9, TextStyle::Normal, {128, 128, 128}};
    TextStyle bookText{"Arial", 11, TextStyle::Bold, {255, 255, 255}};
    TextStyle posterText{"Arial", 26, TextStyle::Bold, {255, 255, 255}};
};

} // namespace tovalin
