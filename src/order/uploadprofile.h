#pragma once

#include "common/data/product.h"
#include "common/data/rows/service.h"

namespace tovalin {

/// How one product's finished PDF is sent and announced. In the texts, "<site>" is the site's host name.
struct UploadProfile {
    static const UploadProfile &of(OrderKind kind);

    QString objectName;
    QString remoteEnding; ///< stands between "<order>.<project>" and "<version>.pdf"
    int tries;
    /// Sends a small file first, so that a firewall asks its question before the real transfer.
    bool probesFirewall = false;
    /// Otherwise the window appears only once the file has arrived.
    bool showsWhileSending = true;

    QString title;
    QString sendingTitle = title;
    QString finishedTitle = title;
    QString icon;
    QString picture;
    QString heading;
    QString note;
    QString waitText;
    bool waitTextStays = false;

    Site site = Site::Calendar;
    QString finishedHeading;
    QString thanks;
    QString statusPage; ///< a link to it follows the thanks
    QString closingText;
    QString failureAdvice; ///< ends the failure message
};

} // namespace tovalin
