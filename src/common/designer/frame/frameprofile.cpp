/*
 * Builds the settings for each kind of frame dialog as plain values, one function per kind. The
 * kinds for which the user chooses a picture start from a shared helper and may then change single
 * fields, while the day picture is spelled out by itself. Fields left unnamed keep the defaults of
 * FrameProfile.
 */
#include "common/designer/frame/frameprofile.h"

namespace tovalin::frames {

namespace {

using enum Effect;

FrameProfile chosenPicture(const QString &objectName, QSize frame, Compression ofLargeSources = {20})
{
    return {.objectName = objectName,
            .frame = frame,
            .effects = {.effects = {Color, Sepia, BlackAndWhite, Lighten, Darken, Reset, OilPaint, Emboss,
                                    Invert, Noise, Mosaic, Blur},
                        .tipsOnPlainButtons = false},
            .text = TextProfile{.heading = "  Add Text to Image ",
                                .hint = "After typing in text, click on a button below to activate it.",
                                .pointSize = 14,
                                .canceledFontRedraws = false},
            .largeSourceCompression = ofLargeSources};
}

} // namespace

FrameProfile single()
{
    FrameProfile profile = chosenPicture("imagelookup", {397, 298});
    // Set after construction, so the general allowance stays {0, 0}. A picture of 397x297
    // therefore passes at opening, one pixel short of the frame's height.
    profile.openingAllowance = {0, 1};
    profile.sizeHint = R"(Exact image size to fit without zoom is 9.33"x6.98")";
    return profile;
}

FrameProfile day()
{
    // The opening allowance is not named, so its default initializer copies the {3, 3} given here:
    // a 75x52 picture still passes in the 78x55 frame.
    return {.objectName = "imagedaypics",
            .title = "Date Image",
            .frame = {78, 55},
            .allowance = {3, 3},
            .background = Qt::white,
            .source = FrameProfile::Source::Thumbnails,
            .effects = {.effects = {Color, Sepia, BlackAndWhite, Lighten, Darken, Reset, Emboss, Invert,
                                    Noise, Rotate, FlipVertically, FlipHorizontally, Mosaic, Blur}},
            .hasToolTips = false};
}

FrameProfile cdCase()
{
    FrameProfile profile = chosenPicture("imagelookupcdcase", {331, 229});
    profile.hasSecondFastLeft = true;
    return profile;
}

FrameProfile bigCdCase()
{
    return chosenPicture("imagebigcdcase", {350, 406});
}

FrameProfile landscapePoster()
{
    return chosenPicture("imagelookupposter", {397, 264}, {15});
}

FrameProfile portraitPoster()
{
    FrameProfile profile = chosenPicture("imageportraitposter", {264, 397}, {15});
    profile.text.reset();
    return profile;
}

} // namespace tovalin::frames
