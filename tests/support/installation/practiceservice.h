#pragma once

#include <QProcess>

namespace tovalin {
class Installation;
}

namespace tovalin::test {

/// Runs tools/practice-service and points the installation at it. Files land in `<installation>/uploads`.
class PracticeService
{
public:
    static constexpr auto pdfPassword = "journey";

    explicit PracticeService(Installation &installation);
    ~PracticeService();

    QString path(const QString &remoteName) const { return m_uploads + '/' + remoteName; }

private:
    QString m_uploads;
    QProcess m_process;
};

} // namespace tovalin::test
