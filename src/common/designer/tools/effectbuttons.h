#pragma once

#include <QWidget>

namespace tovalin {

class FramedPicture;
class Installation;
struct EffectsProfile;

/// The effects, turns and flips of a profile under their heading, three to a row.
class EffectButtons : public QWidget
{
public:
    EffectButtons(const Installation &installation, FramedPicture &picture, const EffectsProfile &profile);
};

} // namespace tovalin
