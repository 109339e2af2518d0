/*
 * Maps the print service's settings to their table and builds web addresses from them. address()
 * picks the root of one site, throws if it is blank, and joins the page to it.
 */
#include "common/data/rows/service.h"

#include "common/data/lengths.h"
#include "platform/core/error.h"

#include <QUrl>

#include <array>

namespace tovalin {

namespace {

// No memos: the secrets stay in one file, and a replaced password does not linger.
void mapService(FieldMap &map, Service &row)
{
    constexpr int length = maxLength::serviceSetting;
    map.text("host", row.host, length);
    // Five digits hold the highest port number, 65535.
    map.number("port", row.port, 5);
    map.text("account", row.account, length);
    map.text("password", row.password, length);
    map.text("calsite", row.calendarSite, length);
    map.text("cardsite", row.cardSite, length);
    map.text("booksite", row.bookSite, length);
    map.text("postersite", row.posterSite, length);
    map.text("pdfpass", row.pdfPassword, length);
    map.logical("practice", row.practice);
}

} // namespace

const Schema<Service> Service::schema{"service", mapService};

QUrl Service::address(Site site, const QString &page) const
{
    // The order must follow the Site enumeration, whose values serve as indexes: Book is 2 and
    // picks bookSite.
    const std::array sites{calendarSite, cardSite, bookSite, posterSite};
    const QString &root = sites.at(std::size_t(site));
    if (root.isEmpty())
        throw Error("No print service has been set up, so its web pages cannot be opened.");
    // Adds a slash only if the root lacks one, so a root may be stored either way. An empty page
    // gives the root with a slash at its end.
    return QUrl(root.endsWith('/') ? root + page : root + '/' + page);
}

} // namespace tovalin
