#pragma once

#include <QFile>
#include <QSet>

#include <optional>

namespace tovalin {

/// A file's bytes in memory, read when first needed and changed only through a Journal.
class FileImage
{
public:
    explicit FileImage(const QString &path);

    const QString &path() const { return m_path; }
    const QByteArray &bytes();

private:
    friend class Journal;

    QString m_path;
    std::optional<QByteArray> m_bytes;
};

/// Makes changes to several files of one folder all-or-nothing.
///
/// Changes are made in memory. A commit appends the changed byte ranges to the journal file, waits once for
/// the disk, and only then writes them into the files themselves. After a kill, writing every whole entry
/// again completes the last commit; an entry that is cut off never reached a file.
class Journal
{
public:
    /// Completes the commits that are left in the folder's journal.
    explicit Journal(const QString &folder);
    ~Journal();

    /// These need an open Transaction. Writing past the end makes the file longer.
    void write(FileImage &file, qsizetype offset, const QByteArray &bytes);
    void replace(FileImage &file, const QByteArray &bytes);

    /// Grows whenever changes are undone, so that what was derived from the images can be dropped.
    int rollbacks() const { return m_rollbacks; }

private:
    friend class Transaction;

    /// What it takes to undo one write in memory.
    struct Change {
        FileImage *file;
        qsizetype offset;
        qsizetype length;
        QByteArray oldBytes;
        qsizetype oldSize;
    };
    struct Patch;

    static QList<Patch> patchesFor(QList<Change> changes);

    void commit();
    void rollBackTo(qsizetype changeCount);
    void append(const QList<Patch> &patches);
    void apply(const Patch &patch);
    void recover();
    void checkpoint();

    QString m_folder;
    QFile m_file;
    QList<Change> m_changes;
    QSet<QString> m_unsynced;
    int m_depth = 0;
    int m_rollbacks = 0;
};

} // namespace tovalin
