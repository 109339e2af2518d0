#pragma once

#include "common/designer/editing/editingprofile.h"
#include "platform/imaging/picturefile.h"

#include <QColor>
#include <QSize>

namespace tovalin {

/// One kind of FrameDialog.
struct FrameProfile {
    enum class Source {
        Chooser,    ///< asked for at opening and by "Select Different Image"
        Thumbnails, ///< dragged from a browser of the dialog's own
    };

    QString objectName;
    QString title = "Edit Image";
    QSize frame;
    QSize allowance{0, 0};              ///< by which the picture may fall short of the frame
    QSize openingAllowance = allowance; ///< the same for the picture chosen at opening, until it is zoomed
    QString sizeHint;                   ///< shown when that picture does not cover the frame
    QColor background{255, 255, 125};
    Source source = Source::Chooser;

    ZoomProfile zoom;
    bool hasSecondFastLeft = false;
    EffectsProfile effects;
    std::optional<TextProfile> text;
    bool hasToolTips = true;

    /// Used when the source file is large. Without one, it is the size of the written file that decides.
    std::optional<Compression> largeSourceCompression;
};

namespace frames {

/// The wall calendar's back cover.
FrameProfile single();
FrameProfile day();

FrameProfile cdCase();
FrameProfile bigCdCase();
FrameProfile landscapePoster();
FrameProfile portraitPoster();

} // namespace frames

} // namespace tovalin
