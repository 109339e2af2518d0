/*
 * Makes changes to several files take effect as one. Writes go to images in memory, and each notes
 * what it replaced so that it can be undone. commit() gathers them into patches, puts these in the
 * journal, waits for the disk and only then changes the files. If the process dies in between, the
 * next start applies the journal's entries again. The files themselves are synced at a checkpoint,
 * which then empties the journal.
 */
#include "platform/table/internal/journal.h"

#include "platform/core/error.h"
#include "platform/core/files.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFileInfo>
#include <QMap>

#include <algorithm>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tovalin {

namespace {

constexpr qint64 checkpointSize = 4 << 20;
constexpr auto streamVersion = QDataStream::Qt_6_0;

bool waitForDisk(const QFile &file)
{
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return fsync(file.handle()) == 0;
#endif
}

bool openForChange(QFile &file)
{
    return file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered);
}

QByteArray checksum(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

void overwrite(QByteArray &image, qsizetype offset, const QByteArray &bytes)
{
    // Grows the image where the bytes reach past its end but never shortens it, so rollBackTo()
    // has to truncate.
    image.resize(std::max(image.size(), offset + bytes.size()));
    std::ranges::copy(bytes, image.begin() + offset);
}

} // namespace

/// What one commit does to one file. Applying it twice does no harm.
struct Journal::Patch {
    QString fileName;
    // The size of the whole file after the commit, by which apply() cuts a file that has become
    // shorter.
    qint64 size = 0;
    QMap<qint64, QByteArray> ranges; ///< by offset

    friend QDataStream &operator<<(QDataStream &stream, const Patch &patch)
    {
        return stream << patch.fileName << patch.size << patch.ranges;
    }

    friend QDataStream &operator>>(QDataStream &stream, Patch &patch)
    {
        return stream >> patch.fileName >> patch.size >> patch.ranges;
    }
};

FileImage::FileImage(const QString &path)
    : m_path(path)
{
}

const QByteArray &FileImage::bytes()
{
    if (!m_bytes)
        m_bytes = readFile(m_path);
    return *m_bytes;
}

Journal::Journal(const QString &folder)
    : m_folder(folder)
    , m_file(folder + "/journal")
{
    // Rows of every table pass through it, also of those that only their owner may read.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered, QFile::ReadOwner | QFile::WriteOwner))
        throw Error::file("write", m_file.fileName(), m_file.errorString());
    recover();
}

Journal::~Journal()
{
    checkpoint();
}

void Journal::write(FileImage &file, qsizetype offset, const QByteArray &bytes)
{
    Q_ASSERT(m_depth > 0);
    const QByteArray &image = file.bytes();
    // Noted before the image changes. Ten bytes at offset 95 of an image of 100 replace only five
    // old ones; the old size undoes the rest.
    m_changes.append({&file, offset, bytes.size(), image.mid(offset, bytes.size()), image.size()});
    overwrite(*file.m_bytes, offset, bytes);
}

void Journal::replace(FileImage &file, const QByteArray &bytes)
{
    Q_ASSERT(m_depth > 0);
    const QByteArray &image = file.bytes();
    if (image == bytes)
        return;
    // The greater length makes the range cover both contents. If a shorter one fails to commit,
    // the restoring patch still reaches the old end.
    m_changes.append({&file, 0, std::max(image.size(), bytes.size()), image, image.size()});
    file.m_bytes = bytes;
}

/// The patches that bring the changed ranges of the files into line with their images.
QList<Journal::Patch> Journal::patchesFor(QList<Change> changes)
{
    // Sorting brings together the changes that can be merged: 10 to 20, 15 to 30 and 40 to 45
    // become 10 to 30 and 40 to 45. It is done on a copy, since rolling back needs the order in
    // which they were made.
    std::ranges::sort(changes, {}, [](const Change &c) { return std::tie(c.file->path(), c.offset); });

    QList<Patch> patches;
    for (auto change = changes.cbegin(); change != changes.cend();) {
        FileImage *file = change->file;
        const auto inFile = [&] { return change != changes.cend() && change->file == file; };
        Patch patch{QFileInfo(file->path()).fileName(), file->bytes().size(), {}};
        while (inFile()) {
            const qsizetype start = change->offset;
            qsizetype end = start;
            for (; inFile() && change->offset <= end; ++change)
                end = std::max(end, change->offset + change->length);
            // The bytes come from the image as it is now, so overlapping writes give their final
            // result, and after a rollback the same changes give the old contents.
            patch.ranges.insert(start, file->bytes().mid(start, end - start));
        }
        patches.append(patch);
    }
    return patches;
}

void Journal::commit()
{
    if (m_changes.isEmpty())
        return;

    const QList<Patch> patches = patchesFor(m_changes);
    const qint64 journalSize = m_file.size();
    qsizetype begun = 0;
    try {
        append(patches);
        // The count rises before apply() runs, so a file whose patch failed halfway is restored
        // too.
        while (begun < patches.size())
            apply(patches[begun++]);
    } catch (const Error &) {
        // Copied first, because rolling back empties m_changes.
        const QList<Change> changes = m_changes;
        rollBackTo(0);
        for (const Patch &oldContents : patchesFor(changes).first(begun)) {
            try {
                apply(oldContents);
            } catch (const Error &) {
                // What cannot be written now could not be changed a moment ago.
            }
        }
        // Takes the failed commit out of the journal, or the next start would carry it out.
        m_file.resize(journalSize);
        throw;
    }

    m_changes.clear();
    if (m_file.size() > checkpointSize)
        checkpoint();
}

void Journal::rollBackTo(qsizetype changeCount)
{
    // The newest goes first, as its old bytes may be the work of an earlier change.
    while (m_changes.size() > changeCount) {
        const Change change = m_changes.takeLast();
        QByteArray &image = *change.file->m_bytes;
        overwrite(image, change.offset, change.oldBytes);
        image.truncate(change.oldSize);
        ++m_rollbacks;
    }
}

void Journal::append(const QList<Patch> &patches)
{
    QByteArray payload;
    QDataStream payloadStream(&payload, QIODevice::WriteOnly);
    payloadStream.setVersion(streamVersion);
    payloadStream << patches;

    QByteArray entry;
    QDataStream entryStream(&entry, QIODevice::WriteOnly);
    entryStream << payload << checksum(payload);

    if (!m_file.seek(m_file.size()) || m_file.write(entry) != entry.size() || !waitForDisk(m_file))
        throw Error::file("write", m_folder + '/' + patches.first().fileName, qt_error_string());
}

void Journal::apply(const Patch &patch)
{
    QFile file(m_folder + '/' + patch.fileName);
    bool ok = openForChange(file);
    for (const auto &[offset, bytes] : patch.ranges.asKeyValueRange())
        ok = ok && file.seek(offset) && file.write(bytes) == bytes.size();
    if (!ok || (file.size() != patch.size && !file.resize(patch.size)))
        throw Error::file("write", file.fileName(), qt_error_string());
    // Not synced here: the journal's entry stands in for the file until the next checkpoint.
    m_unsynced.insert(file.fileName());
}

void Journal::recover()
{
    QDataStream entries(m_file.readAll());
    while (!entries.atEnd()) {
        QByteArray payload;
        QByteArray sum;
        entries >> payload >> sum;
        // An entry cut short by a crash ends the replay. Its commit had not touched the tables
        // yet, as append() comes before apply().
        if (sum != checksum(payload))
            break;

        QDataStream payloadStream(payload);
        payloadStream.setVersion(streamVersion);
        QList<Patch> patches;
        payloadStream >> patches;
        for (const Patch &patch : std::as_const(patches)) {
            // A table that has gone missing is reported by whoever opens it.
            if (QFile::exists(m_folder + '/' + patch.fileName))
                apply(patch);
        }
    }
    checkpoint();
    // checkpoint() does not report a failure, but a journal that is not empty shows it. New
    // entries must not follow a torn one, where recover() would never reach them.
    if (m_file.size() > 0)
        throw Error::file("write", m_file.fileName(), qt_error_string());
}

/// Empties the journal once the files are safely on disk. If they are not, it keeps its entries.
void Journal::checkpoint()
{
    for (const QString &path : std::as_const(m_unsynced)) {
        QFile file(path);
        // A file that no longer exists is passed over, or the journal could not be emptied.
        if (file.exists() && !(openForChange(file) && waitForDisk(file)))
            return;
    }
    m_unsynced.clear();
    if (m_file.size() > 0 && m_file.resize(0))
        waitForDisk(m_file);
}

} // namespace tovalin
