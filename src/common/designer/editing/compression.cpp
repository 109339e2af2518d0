#include "common/designer/editing/compression.h"

#include "platform/core/files.h"

namespace tovalin {

Compression workingCopyCompression(qint64 sourceFileSize)
{
    struct Step {
        qint64 fromSize;
        Compression compression;
    };
    constexpr Step steps[] = {
        {7'000'000, {100}}, {5'000'000, {75}}, {3'000'000, {50}}, {largeFileSize + 1, {20}}};

    for (const Step &step : steps) {
        if (sourceFileSize >= step.fromSize)
            return step.compression;
    }
    return {};
}

void saveCompactJpeg(const QImage &picture, const QString &path)
{
    QByteArray jpeg = encodeJpeg(picture, Compression().quality());
    if (jpeg.size() > largeFileSize)
        jpeg = encodeJpeg(picture, Compression{20}.quality());
    writeFile(path, jpeg);
}

} // namespace tovalin
