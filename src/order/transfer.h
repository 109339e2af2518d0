#pragma once

#include "common/data/product.h"
#include "platform/ftp/ftpclient.h"

namespace tovalin {

class Installation;

/// A finished order file, ready to go.
struct Upload {
    OrderKind kind;
    QString project;
    QString orderNumber;
    QString file;
};

/// Takes one order file to the print service. The windows keep repainting during each step. Why a step failed
/// is not told: the user can only try again, whatever the reason.
class Transfer
{
public:
    Transfer(Installation &installation, Upload upload);

    bool connect();
    /// Sends a small picture, whose fate does not matter.
    void probeFirewall();
    /// Tries until the server has confirmed the file, or the product's tries are used up.
    bool send();
    void close();

private:
    Installation &m_installation;
    Upload m_upload;
    FtpClient m_client;
};

} // namespace tovalin
