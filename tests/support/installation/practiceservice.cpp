/*
 * Runs a helper program while the object lives and replaces the installation's service settings to
 * match it. The constructor sends a password, then waits for the ports before it writes the
 * settings; the destructor closes the helper's input and waits for it to finish.
 */
#include "support/installation/practiceservice.h"

#include "common/data/installation.h"
#include "support/folders.h"
#include "support/programs.h"

#include <QUuid>

namespace tovalin::test {

PracticeService::PracticeService(Installation &installation)
    : m_uploads(installation.folders().root() + "/uploads")
{
    const QByteArray password = QUuid::createUuid().toByteArray(QUuid::Id128);
    m_process.start(sourcePath("tools/practice-service"), {m_uploads});
    m_process.write(password + '\n');
    // From "4021 8080", 4021 becomes the service's port and 8080 goes into the address that all
    // four sites share.
    const QStringList ports = readLine(m_process).split(' ');
    const QString site = "http://127.0.0.1:" + ports.at(1);

    installation.service().update([&](Service &service) {
        service = {"127.0.0.1", ports.at(0).toInt(), "practice", password, site, site, site,
                   site,        pdfPassword,         true};
    });
}

PracticeService::~PracticeService()
{
    m_process.closeWriteChannel();
    m_process.waitForFinished();
}

} // namespace tovalin::test
