#pragma once

#include "comparison.h"

namespace tovalin::bench {

/// The milliseconds that img2pdf, then qpdf, take to make an AES-256 PDF file of the pictures in `folder`.
Measure pdfReference(const QStringList &pictures, const QString &folder);

} // namespace tovalin::bench
