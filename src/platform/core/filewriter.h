#pragma once

#include <QSaveFile>

namespace tovalin {

/// Writes a file piece by piece. It takes the old file's place at commit(), and only if it is complete:
/// QSaveFile alone overlooks a short write, and a failure to write out its last buffered bytes.
class FileWriter
{
public:
    /// Throws an Error that names the file, as do flush() and commit().
    explicit FileWriter(const QString &path);

    /// Never throws: a failure is kept for flush() or commit().
    void write(QByteArrayView bytes);
    void flush();
    void commit();

private:
    QSaveFile m_file;
    QString m_failure;
};

} // namespace tovalin
