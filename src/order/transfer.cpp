/*
 * Carries out the FTP steps of one upload on a shared m_client, turning an Error into a plain
 * false. The caller connects first, may then probe the firewall, sends, and closes at the end.
 */
#include "order/transfer.h"

#include "common/data/installation.h"
#include "order/uploadprofile.h"
#include "platform/core/error.h"
#include "platform/desktop/busy.h"

namespace tovalin {
namespace {

FtpAccount accountOf(const Service &service)
{
    return {service.host, service.port, service.account, service.password};
}

// Catches Error only; an exception of another type still reaches the caller.
bool succeeds(const std::function<void()> &step)
{
    try {
        Busy().waitFor(step);
        return true;
    } catch (const Error &) {
        return false;
    }
}

} // namespace

Transfer::Transfer(Installation &installation, Upload upload)
    : m_installation(installation)
    , m_upload(std::move(upload))
    , m_client(accountOf(installation.service().get()))
{
}

bool Transfer::connect()
{
    return succeeds([this] { m_client.connect(); });
}

void Transfer::probeFirewall()
{
    const QString picture = m_installation.resolve("PleaseWait.jpg");
    // The result is dropped on purpose: a failed probe must not stop the upload.
    succeeds([&] { m_client.send(picture, "UploadTest." + m_upload.orderNumber + ".jpg"); });
}

bool Transfer::send()
{
    const UploadProfile &profile = UploadProfile::of(m_upload.kind);
    const QString version = m_installation.settings().get().version.trimmed();
    // Order 1234, project Smith, ending ".annual_" and version 5 give "1234.Smith.annual_5.pdf".
    const QString remoteName =
        m_upload.orderNumber + '.' + m_upload.project + profile.remoteEnding + version + ".pdf";

    // Each try sends the whole file under the same name, and the first success ends the loop.
    for (int attempt = 0; attempt < profile.tries; ++attempt) {
        if (succeeds([&] { m_client.send(m_upload.file, remoteName); }))
            return true;
    }
    return false;
}

void Transfer::close()
{
    Busy().waitFor([this] { m_client.close(); });
}

} // namespace tovalin
