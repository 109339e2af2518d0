#pragma once

#include "common/controls/wizard/stylechoices.h"

namespace tovalin {

/// The occasions from which a new card can start, under the wizard's headings.
QList<StyleGroup> cardStyles();

} // namespace tovalin
