#include "platform/imaging/thumbnails.h"

#include "platform/core/memory.h"
#include "platform/imaging/picturefile.h"

#include <QDir>
#include <QMutex>
#include <QTemporaryFile>
#include <QThreadPool>

#include <utility>

namespace tovalin {

namespace {

/// Good enough that a thumbnail drawn at its full size shows no trace of the compression; a folder of ten
/// thousand photos still takes a few hundred megabytes of the disk, and none of the memory.
constexpr JpegQuality thumbnailQuality{97};

} // namespace

QStringList filesIn(const QString &folder, const QStringList &patterns)
{
    if (folder.isEmpty()) // QDir would take it for the working folder
        return {};

    const QDir directory(folder);
    QStringList files = directory.entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (QString &file : files)
        file = QDir::cleanPath(directory.absoluteFilePath(file));
    return files;
}

Thumbnails Thumbnails::make(const QStringList &files, int side, const std::function<void()> &meanwhile)
{
    constexpr int pauseMilliseconds = 50;

    Thumbnails thumbnails;
    thumbnails.m_file = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/tovalin-thumbnails-XXXXXX");
    // Unbuffered, so that a write for which the disk has no room fails at once and says so. QTemporaryFile
    // hides the open() that takes a mode, but opens a file of its own through QFile's.
    if (!static_cast<QFile &>(*thumbnails.m_file).open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        thumbnails.m_file.reset();

    for (const QString &path : files)
        thumbnails.m_entries.append({path});

    // Each is stored as soon as it is made, so that only those being made are held as pictures.
    QMutex storing;
    // Not the global pool: Qt's scaling hands work to that one and waits for it.
    QThreadPool pool;
    for (Entry &entry : thumbnails.m_entries) {
        pool.start([&, side] {
            QByteArray jpeg;
            try {
                jpeg = encodeJpeg(loadPicture(entry.path, {side, side}), thumbnailQuality);
            } catch (const std::exception &) {
                return; // Folders hold all sorts of files; what is no picture is left out below.
            }
            const QMutexLocker locked(&storing);
            thumbnails.store(entry, std::move(jpeg));
        });
    }
    while (!pool.waitForDone(pauseMilliseconds)) {
        if (meanwhile)
            meanwhile();
    }

    // What every core took to decode its photos is free again, in pieces all over the heaps.
    releaseFreedMemory();

    thumbnails.m_entries.removeIf([](const Entry &entry) { return entry.bytes == 0; });
    return thumbnails;
}

void Thumbnails::store(Entry &entry, QByteArray jpeg)
{
    entry.bytes = jpeg.size();
    // A write cut short leaves its part past the end, where the next one overwrites it.
    if (m_file && m_file->seek(m_end) && m_file->write(jpeg) == entry.bytes) {
        entry.offset = std::exchange(m_end, m_end + entry.bytes);
        return;
    }
    // A listing on a full disk, or with a temporary folder that cannot be written, still shows every picture.
    entry.held = std::move(jpeg);
}

Thumbnails::Thumbnails() = default;
Thumbnails::Thumbnails(Thumbnails &&) noexcept = default;
Thumbnails &Thumbnails::operator=(Thumbnails &&) noexcept = default;
Thumbnails::~Thumbnails() = default;

QImage Thumbnails::picture(qsizetype index) const
{
    const Entry &entry = m_entries.at(index);
    if (!entry.held.isEmpty())
        return QImage::fromData(entry.held, "JPEG");
    if (!m_file->seek(entry.offset))
        return {};
    return QImage::fromData(m_file->read(entry.bytes), "JPEG");
}

} // namespace tovalin
