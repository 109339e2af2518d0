/*
 * Supplies the settings that make the general designer window a book designer.
 */
#pragma once

#include "common/designer/window/designerprofile.h"

namespace tovalin {

DesignerProfile bookProfile();

} // namespace tovalin
