#pragma once

#include "platform/report/pdf/embeddedjpeg.h"

#include <QList>

namespace tovalin {

struct Sheet;

/// The pages as Qt's PDF writer paints them, in memory.
///
/// That writer would re-encode every picture and round the paper to whole points. So picture n, counted from
/// 1, is only a stand-in of n pixels by 1, and each page lies in the bottom left corner of a larger one.
struct PdfDraft {
    QByteArray bytes;
    QList<EmbeddedJpeg> pictures;
};

PdfDraft draftPdf(const QList<Sheet> &pages, const QString &title);

} // namespace tovalin
