#pragma once

#include <QList>
#include <QPoint>
#include <QString>

#include <optional>

// How the windows that edit a picture differ. The defaults are what most designers have.

namespace tovalin {

/// Steps are in percent of the size at which the picture was fitted to the frame's sides.
struct ZoomProfile {
    static constexpr double coarseStep = 20;
    static constexpr double fineStep = 2;

    QString coarseTipSuffix; ///< follows "Zoom In" and "Zoom Out"
    bool fineZoomInActsOnPress = false;
};

enum class Effect {
    OilPaint,
    Noise,
    Emboss,
    Invert,
    Mosaic,
    Blur,
    Sepia,
    BlackAndWhite,
    Lighten,
    Darken,
    Color, ///< starts again from the unedited picture, as Reset does
    Reset,
    Rotate,
    FlipVertically,
    FlipHorizontally,
};

struct EffectsProfile {
    QList<Effect> effects{Effect::Color,  Effect::Sepia,  Effect::BlackAndWhite,  Effect::Lighten,
                          Effect::Darken, Effect::Reset,  Effect::OilPaint,       Effect::Emboss,
                          Effect::Invert, Effect::Rotate, Effect::FlipVertically, Effect::FlipHorizontally};
    QString invertTip = "Invert";
    bool tipsOnPlainButtons = true; ///< those without a picture
};

struct TextProfile {
    QString heading;
    QString hint = "After entering text, click a button below to activate it.";
    int pointSize = 10;
    std::optional<QPoint> furthestCorner = QPoint(400, 300); ///< of the text's box
    bool hasFastMoves = false;
    bool hasShadow = false;
    bool hasCancel = false;
    bool labeledSizeButtons = false; ///< "TextBox Width" with "+" and "-", not "Textbox Width +"
    bool canceledFontRedraws = true;
};

struct PanelProfile {
    ZoomProfile zoom;
    EffectsProfile effects;
    TextProfile text;
    bool enterSaves = false;
    bool turnsHideZoomOut = false; ///< when the turned picture no longer covers its slot
};

/// What becomes of a picture that is dropped on a slot.
struct DropProfile {
    /// The larger the source file, the more the working copy is compressed, and it is the copy that is
    /// edited.
    bool compressesLargeSources = false;

    /// Save notes where the picture came from, for "Hide Used Images".
    bool recordsSources = false;
};

} // namespace tovalin
