/*
 * Builds a grid of buttons, each of which replaces the framed picture's pixels with a retouched
 * copy. One table pairs an effect with its button face and with a function from the picture to a
 * new image. A click looks the effect up there and hands the result to setPixels(), which
 * announces the change. Most effects start from the current pixels and so pile up, while Color and
 * Reset fetch the original again.
 */
#include "common/designer/tools/effectbuttons.h"

#include "common/designer/editing/editingprofile.h"
#include "common/designer/tools/framedpicture.h"
#include "common/designer/tools/toolbuttons.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/arranging.h"
#include "platform/imaging/effects.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include <map>

namespace tovalin {

namespace {

using Retouch = std::function<QImage(const FramedPicture &)>;

struct Tool {
    ToolFace face;
    Retouch retouch;
};

// Fixes an effect's settings now and leaves the picture for the click. The settings are copied
// into the closure, as it stays in the table long after this call. Their types are deduced from
// the effect and from the arguments alike, so both must agree exactly: 10 does not compile for an
// effect that takes a double.
template <typename... Settings>
Retouch applying(QImage (*effect)(const QImage &, Settings...), Settings... settings)
{
    return [=](const FramedPicture &picture) { return effect(picture.pixels(), settings...); };
}

const Tool &toolFor(Effect effect)
{
    using namespace effects;
    using enum Effect;
    // Built once, on first use. An effect without a row makes at() throw std::out_of_range, so add
    // the row before a profile lists the effect. `original` needs no wrapper, since std::function
    // calls a member function on its first argument.
    static const std::map<Effect, Tool> tools{
        {OilPaint, {{"oilPaint", "Oil Paint", {}, "Oil Paint"}, applying(oilPaint, 10)}},
        {Noise, {{"noise", "Noise"}, applying(addRedNoise, 500)}},
        {Emboss, {{"emboss", "Emboss", {}, "Emboss"}, applying(emboss, 500)}},
        {Invert, {{"invert", "Invert"}, applying(invert)}},
        {Mosaic, {{"mosaic", "Mosaic"}, applying(mosaic, 8)}},
        {Blur, {{"blur", "Blur"}, applying(motionBlur, 12)}},
        {Sepia,
         {{"sepia", "Sepia", "sepia.gif", "Convert to Sepia"}, applying(tintedGray, Shares{500, 300, 200})}},
        {BlackAndWhite,
         {{"blackAndWhite", "B / W", "blackandwhite.gif", "Convert to Black and White"},
          applying(tintedGray, Shares{333, 333, 334})}},
        {Lighten, {{"lighten", "Lighten", "brighten.gif", "Lighten"}, applying(changeIntensity, 25)}},
        {Darken, {{"darken", "Darken", "darken.gif", "Darken"}, applying(changeIntensity, -25)}},
        {Color,
         {{"restoreColor", "Color", "picturesetes.gif", "Convert to Color"}, &FramedPicture::original}},
        {Reset, {{"reset", "Reset", {}, "Reset"}, &FramedPicture::original}},
        {Rotate, {{"rotate", "Rotate", {}, "Rotate"}, applying(turnClockwise)}},
        {FlipVertically, {{"flipVertically", "Flip V", {}, "Flip Vertically"}, applying(flipVertically)}},
        {FlipHorizontally,
         {{"flipHorizontally", "Flip H", {}, "Flip Horizontally"}, applying(flipHorizontally)}},
    };
    return tools.at(effect);
}

ToolFace faceOf(Effect effect, const EffectsProfile &profile)
{
    ToolFace face = toolFor(effect).face;
    if (effect == Effect::Invert)
        face.tip = profile.invertTip;
    // Comes after the Invert tip is set, so that this tip is dropped too where plain buttons have
    // none. Sepia has a picture and keeps its tip in either case.
    if (face.picture.isEmpty() && !profile.tipsOnPlainButtons)
        face.tip.clear();
    return face;
}

} // namespace

EffectButtons::EffectButtons(const Installation &installation, FramedPicture &picture,
                             const EffectsProfile &profile)
{
    constexpr int columns = 3;

    QGridLayout *grid = flushGrid(this);
    grid->setSpacing(toolSpacing);
    grid->addWidget(toolHeading("  Effects "), 0, 0, 1, columns);

    for (int place = 0; const Effect effect : profile.effects) {
        QToolButton *button = toolButton(installation, faceOf(effect, profile));
        onAction(button, &QToolButton::clicked, this,
                 [&picture, effect] { picture.setPixels(toolFor(effect).retouch(picture)); });
        // Row 0 holds the heading: the fifth effect has place 4 and goes to row 1 + 4 / 3 = 2,
        // column 4 % 3 = 1.
        grid->addWidget(button, 1 + place / columns, place % columns);
        // The loop's only increment of `place`, so it has to follow the line that places the
        // button.
        grid->setColumnStretch(place++ % columns, 1);
    }
}

} // namespace tovalin
