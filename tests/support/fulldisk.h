#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

namespace tovalin::test {

/// While one exists, writing a file beyond its first `room` bytes fails, as on a full disk.
class FullDisk
{
public:
    explicit FullDisk(rlim_t room)
    {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit lowered{room, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit m_limit{};
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace tovalin::test
