/*
 * Prefixes the path with CONTENT_DIR, a string literal fixed at compile time.
 */
#include "content/sources.h"

namespace tovalin::content {

QString sourcePath(const QString &relative)
{
    return CONTENT_DIR "/" + relative;
}

} // namespace tovalin::content
