#pragma once

#include <QList>
#include <QString>

namespace tovalin {

struct Sheet;

struct PdfOptions {
    QString title;

    /// Both the user's and the owner's password (AES-256). Without one the file is not encrypted.
    QString password;
};

/// Writes the pages, each on exactly its paper, with text as text and fonts embedded. A plain JPEG file goes
/// in byte for byte, and once however often it is shown.
///
/// The file appears complete or not at all: any failure is an Error and leaves an older file as it was.
/// Nothing unencrypted touches the disk, and only one picture at a time is held in memory.
/// It touches no widget, so Busy::waitFor() can run it.
void writePdf(const QString &path, const QList<Sheet> &pages, const PdfOptions &options = {});

} // namespace tovalin
