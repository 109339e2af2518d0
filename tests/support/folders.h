#pragma once

#include <QString>
#include <QStringList>

namespace tovalin::test {

/// A path inside the repository.
QString sourcePath(const QString &relative);

/// A path inside this preset's build folder, as in `binaryPath("bin/tovalin")`.
QString binaryPath(const QString &relative);

/// A folder under `build/` for what people look at afterwards ("proofs", "journeys/wall"), created if need
/// be.
QString outputFolder(const QString &relative);

/// Real photographs, as JPEG files of 1 to 5 megapixels.
QStringList realPhotos();

} // namespace tovalin::test
