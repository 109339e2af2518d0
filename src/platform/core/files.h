#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Whole-file operations. Each throws an Error that names the file.

namespace tovalin {

QByteArray readFile(const QString &path);

/// Replaces the file in one step: after a failure or a kill, the old file is still whole.
void writeFile(const QString &path, const QByteArray &bytes);

/// The same for a file that a row is to name. `accompany` runs once the file is in place, so that no kill
/// leaves the row without its file. If it throws, the old file is put back.
void writeFile(const QString &path, const QByteArray &bytes, const std::function<void()> &accompany);

/// Replaces `target` as writeFile() does.
void copyFile(const QString &source, const QString &target);

/// A file that is not there counts as removed.
void removeFile(const QString &path);

} // namespace tovalin
