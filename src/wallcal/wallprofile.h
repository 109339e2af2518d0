/*
 * Declares the settings with which the designer window handles wall calendars.
 */
#pragma once

#include "common/designer/window/designerprofile.h"

namespace tovalin {

DesignerProfile wallProfile();

} // namespace tovalin
