#pragma once

#include "support/driving/designertest.h"
#include "wallcal/walldesigner.h"

namespace tovalin::test {

using WallDesignerTest = DesignerTest<WallDesigner, ProductId::Wall>;

} // namespace tovalin::test
