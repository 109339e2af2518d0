#include "platform/core/filewriter.h"

#include "platform/core/error.h"

namespace tovalin {

FileWriter::FileWriter(const QString &path)
    : m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly))
        throw Error::file("write", path, m_file.errorString());
}

void FileWriter::write(QByteArrayView bytes)
{
    if (m_failure.isEmpty() && m_file.write(bytes.data(), bytes.size()) != bytes.size())
        m_failure = m_file.error() == QFileDevice::NoError ? "the disk is full" : m_file.errorString();
}

void FileWriter::flush()
{
    if (m_failure.isEmpty() && !m_file.flush())
        m_failure = m_file.errorString();
    if (!m_failure.isEmpty())
        throw Error::file("write", m_file.fileName(), m_failure);
}

void FileWriter::commit()
{
    flush();
    if (!m_file.commit())
        throw Error::file("write", m_file.fileName(), m_file.errorString());
}

} // namespace tovalin
