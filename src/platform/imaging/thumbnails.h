#pragma once

#include <QImage>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

class QTemporaryFile;

namespace tovalin {

/// The full paths of a folder's files, by name without regard to case; none for a folder that is not there.
/// `patterns` ("*.jpg") ignore case too, and without any every file counts.
QStringList filesIn(const QString &folder, const QStringList &patterns = {});

/// Small pictures of many files. They wait as JPEGs in a temporary file, which goes with them, so that the
/// memory they hold does not grow with their number; each is decoded again when it is asked for. Those for
/// which the file has no room wait in memory, as JPEGs too.
class Thumbnails
{
public:
    /// A picture of at most `side` x `side` pixels for each file that can be read, in the order given.
    /// Uses every core and returns when all are made, calling `meanwhile` several times a second until then.
    static Thumbnails make(const QStringList &files, int side, const std::function<void()> &meanwhile = {});

    Thumbnails();
    Thumbnails(Thumbnails &&) noexcept;
    Thumbnails &operator=(Thumbnails &&) noexcept;
    ~Thumbnails();

    qsizetype count() const { return m_entries.size(); }
    const QString &path(qsizetype index) const { return m_entries.at(index).path; }

    /// Read back from where it waits; null if that fails.
    QImage picture(qsizetype index) const;

private:
    struct Entry {
        QString path;
        qint64 offset = 0;
        qint64 bytes = 0; ///< none for a file that is no picture
        QByteArray held;  ///< the JPEG itself, where the file had no room for it
    };

    void store(Entry &entry, QByteArray jpeg);

    std::unique_ptr<QTemporaryFile> m_file; ///< none where the temporary folder cannot be written
    qint64 m_end = 0;
    QList<Entry> m_entries;
};

} // namespace tovalin
