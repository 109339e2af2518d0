#pragma once

class QString;
class QWidget;

// Modal windows that show a picture larger than the place where the user met it.

namespace tovalin {

class Installation;

/// Shows a picture file with its path. Throws, and opens nothing, if the file cannot be read.
void showEnlargedPicture(QWidget *parent, const QString &path);

/// Shows how an imprint looks in print.
void showSampleImprint(QWidget *parent, const Installation &installation);

} // namespace tovalin
