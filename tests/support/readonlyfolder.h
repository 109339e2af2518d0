#pragma once

#include <QFile>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tovalin::test {

/// While it lives, this thread can neither add a file to the folder nor remove one, even as root.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &path)
        : m_path(path)
        , m_permissions(QFile::permissions(path))
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        syscall(SYS_capget, &m_header, m_capabilities.data());
        auto withoutOverride = m_capabilities;
        withoutOverride[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &m_header, withoutOverride.data());
    }

    ~ReadOnlyFolder()
    {
        syscall(SYS_capset, &m_header, m_capabilities.data());
        QFile::setPermissions(m_path, m_permissions);
    }

    Q_DISABLE_COPY_MOVE(ReadOnlyFolder)

private:
    QString m_path;
    QFile::Permissions m_permissions;
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> m_capabilities{};
};

} // namespace tovalin::test
