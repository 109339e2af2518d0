#pragma once

#include <QString>

#include <stdexcept>

namespace tovalin {

/// A failure worded for the user: its message names the file or value at fault.
/// Thrown where it happens and caught once, where the user's action began.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message);

    /// "Cannot <verb> <path>: <reason>", as in `Error::file("read", path, file.errorString())`.
    static Error file(const QString &verb, const QString &path, const QString &reason);

    QString message() const;
};

} // namespace tovalin
