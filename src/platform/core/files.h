#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Whole-file operations. Each throws an Error that names the file.

namespace tovalin {

QByteArray readFile(const QString &path);

/// Replaces the file in one step: after a failure or a kill, the old file is still whole.
void writeFile(const QString &path, const QByteArray &bytes);

/// The same for a file that goes with a change elsewhere. `accompany` runs once the bytes are on the disk,
/// and if it throws, the old file stays.
void writeFile(const QString &path, const QByteArray &bytes, const std::function<void()> &accompany);

/// Replaces `target` as writeFile() does.
void copyFile(const QString &source, const QString &target);

/// A file that is not there counts as removed.
void removeFile(const QString &path);

} // namespace tovalin
