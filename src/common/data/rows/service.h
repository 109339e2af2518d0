#pragma once

#include "common/data/store/schema.h"

class QUrl;

namespace tovalin {

enum class Site { Calendar, Card, Book, Poster };

/// How to reach the print service. Blank until the content tool sets it. Never show or log a password.
struct Service {
    static const Schema<Service> schema;

    bool isSet() const { return !host.isEmpty(); }

    /// A page of one of the service's web sites, or the site's root page. Throws if the site is not set.
    QUrl address(Site site, const QString &page = {}) const;

    QString host; ///< of the FTP server
    int port = 21;
    QString account;
    QString password;
    QString calendarSite; ///< such as "https://calendars.example.com"
    QString cardSite;
    QString bookSite;
    QString posterSite;
    QString pdfPassword;
    bool practice = false; ///< a stand-in on this computer that orders nothing
};

} // namespace tovalin
