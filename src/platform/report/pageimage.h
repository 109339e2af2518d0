#pragma once

#include <QImage>

// A page as a picture. An unreadable picture on the page is an Error that names its file.

namespace tovalin {

struct Sheet;

/// The page on white, as large as fits into `bounds`.
QImage renderPage(const Sheet &page, QSize bounds);

/// Writes renderPage() as a 24-bit JPEG file. The quality runs from 0 to 100, the best.
void savePageAsJpeg(const QString &path, const Sheet &page, QSize bounds, int quality);

} // namespace tovalin
