#pragma once

#include "element.h"

namespace tovalin::content {

/// Plain SVG for `element`: each <scatter>, <tile>, <ring> and <ridge> in it is written out.
/// The same source always gives the same result. `content/pictures/README.md` lists their attributes.
Element expandGenerators(Element element);

} // namespace tovalin::content
