#pragma once

#include <QString>

namespace tovalin {

/// The three folders of an installation, as absolute paths, and the way from a stored path to a real one.
class Folders
{
public:
    /// `root` is the folder that holds the three.
    explicit Folders(const QString &root);

    QString root() const { return m_root; }
    QString sources() const { return m_root + "/sources"; }
    QString data() const { return m_root + "/data"; }
    QString pdf() const { return m_root + "/pdf"; }

    /// The real, absolute path of a stored one, which is absolute or relative to `sources`, may have
    /// backslashes and may differ from the file's name in case. A bare name is also looked for in `data`.
    /// An absolute path that is gone is looked for below this `sources` by its part below a folder of that
    /// name, as it was stored when the installation lay elsewhere, and taken when found there.
    /// What does not exist keeps its spelling, so this also tells where to write. Blank stays blank.
    QString resolve(const QString &storedPath) const;

    /// How a real path is stored: relative to `sources`, with backslashes, when it lies in the installation,
    /// so that a copy of the installation finds it; otherwise as it is.
    QString storedPath(const QString &realPath) const;

private:
    QString m_root;
};

} // namespace tovalin
