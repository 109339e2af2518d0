#pragma once

class QString;

namespace tovalin {

class Installation;

/// Removes a project's rows, then its pictures and order files. A file that another project's names claim
/// too is kept. Throws, after all else is gone, if some files could not be removed, and names them.
void deleteProject(Installation &installation, const QString &name);

} // namespace tovalin
