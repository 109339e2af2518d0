#pragma once

class QString;

namespace tovalin {

class Installation;

/// Adds the wall calendar `name` with the pages of `source` and its own copies of their pictures.
/// Day texts and day pictures start empty. After a failure there is no such project.
void cloneWallCalendar(Installation &installation, const QString &source, const QString &name);

} // namespace tovalin
