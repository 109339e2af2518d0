/*
 * Refreshes the pictures in the installation's sources folder from the manifests under the content
 * folder's pictures.
 */
#include "installpictures.h"

#include "common/data/installation.h"
#include "content/drawing/manifest.h"
#include "content/sources.h"

namespace tovalin::content {

void installPictures(Installation &installation)
{
    refreshPictures(installation.folders().sources(), manifestPictures(sourcePath("pictures")));
}

} // namespace tovalin::content
