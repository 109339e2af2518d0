#pragma once

#include <QByteArrayList>

#include <span>

namespace tovalin::test {

/// One of the program's readers of files that may be damaged, as a fuzzer sees it.
struct Reader {
    static std::span<const Reader> all();

    /// Whether the input was taken. Refusing it with an Error is fine too; any other outcome is a fault.
    bool accepts(const QByteArray &input) const;

    const char *name;
    void (*read)(const QByteArray &input);
    QByteArrayList (*seeds)(); ///< sound inputs, to start from
};

} // namespace tovalin::test
