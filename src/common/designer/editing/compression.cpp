/*
 * Chooses JPEG compression by bytes: the source file's for a working copy, the first encoding's
 * for a finished picture.
 */
#include "common/designer/editing/compression.h"

namespace tovalin {

Compression workingCopyCompression(qint64 sourceFileSize)
{
    struct Step {
        qint64 fromSize;
        Compression compression;
    };
    // Largest threshold first, as the first match wins: 6,000,000 bytes gives 75, exactly
    // 1,000,000 the default.
    constexpr Step steps[] = {
        {7'000'000, {100}}, {5'000'000, {75}}, {3'000'000, {50}}, {largeFileSize + 1, {20}}};

    for (const Step &step : steps) {
        if (sourceFileSize >= step.fromSize)
            return step.compression;
    }
    return {};
}

QByteArray compactJpeg(const QImage &picture)
{
    const QByteArray jpeg = encodeJpeg(picture, Compression().quality());
    return jpeg.size() > largeFileSize ? encodeJpeg(picture, Compression{20}.quality()) : jpeg;
}

} // namespace tovalin
