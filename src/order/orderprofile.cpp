/*
 * Holds the texts, page names and sites that differ between the kinds of order, so that the order
 * window can read them without asking for the kind. Calendars come from a function, as they share
 * most fields; the other products are written out. `of()` gathers them in one table.
 */
#include "order/orderprofile.h"

#include <map>

namespace tovalin {
namespace {

QString uploading(const QString &product)
{
    return QString("Uploading %1 project, please wait.  "
                   "It may take several minutes to upload your project. Thank you.")
        .arg(product);
}

// Only the name and the two pages vary here. `printsDates` is set for every calendar, and makes
// the order window restore the project ticks before it writes the order file.
OrderProfile calendar(const QString &name, const QString &pricePage, const QString &orderPage)
{
    return {
        .name = name,
        .sendingName = name,
        .reminderName = "calendar",
        .pricePage = pricePage,
        .orderPage = orderPage,
        .infoSite = Site::Calendar,
        .speedSite = Site::Calendar,
        .orderTip = "Order Calendars Online",
        .sendTip = "Upload Calendar",
        .busyNote = "Uploading Calendar Project                 Please Wait . . .",
        .startMessage = uploading("calendar"),
        .printsDates = true,
    };
}

// Starts from the common calendar profile and replaces the sending texts, which speak of building
// the project as well as uploading it.
OrderProfile wallCalendar()
{
    OrderProfile profile = calendar("Wall Calendar", "wallpricing.htm", "orderwallcalendar.htm");
    profile.sendTip = "Send Calendar";
    profile.busyNote = "Building and Uploading Calendar Project     Please Wait . . .";
    profile.startMessage = "Building Calendar Project, Please Wait.  "
                           "It may take several minutes to build your project. Thank you.";
    return profile;
}

// `printsDates` is not named here or in the constants below, so it keeps its default of false.
const OrderProfile photoBook{
    .name = "Standard Photo Book",
    .sendingName = "Photo Book",
    .reminderName = "photo book",
    .pricePage = "bookpricing.htm",
    .orderPage = "orderphotobook.htm",
    .infoSite = Site::Book,
    .speedSite = Site::Book,
    .orderTip = "Order Book Online",
    .sendTip = "Upload Book",
    .busyNote = "Uploading Book Project            Please Wait . . .",
    .startMessage = uploading("book"),
};

const OrderProfile posterBook{
    .name = "Poster Book",
    .sendingName = "Poster Book",
    .reminderName = "poster book",
    .pricePage = "posterbookpricing.htm",
    .orderPage = "orderposterbook.htm",
    .infoSite = Site::Book,
    .speedSite = Site::Book,
    .orderTip = "Order Book Online",
    .sendTip = "Upload Book",
    .busyNote = "Uploading Book Project             Please Wait . . .",
    .startMessage = uploading("book"),
};

const OrderProfile card{
    .name = "Photo Card",
    .sendingName = "Photo Card",
    .reminderName = "cards",
    .pricePage = "cardpricing.htm",
    .orderPage = "orderphotocard.htm",
    .infoSite = Site::Card,
    .speedSite = Site::Card,
    .orderTip = "Order Cards Online",
    .sendTip = "Upload Card",
    .busyNote = "Uploading Card Project            Please Wait . . .",
    .startMessage = uploading("card"),
};

// More information comes from the poster site, but the production speed page from the card site.
const OrderProfile poster{
    .name = "Poster",
    .sendingName = "Poster",
    .reminderName = "poster",
    .pricePage = "posterpricing.htm",
    .orderPage = "orderposter.htm",
    .infoSite = Site::Poster,
    .speedSite = Site::Card,
    .orderTip = "Order Posters Online",
    .busyNote = "Uploading Poster Project            Please Wait . . .",
    .startMessage = uploading("poster"),
};

} // namespace

const OrderProfile &OrderProfile::of(OrderKind kind)
{
    // Built on the first call by copying the constants above, so a static initialiser in another
    // source file must not call this before they are set up.
    static const std::map<OrderKind, OrderProfile> profiles{
        {OrderKind::Wall, wallCalendar()},
        {OrderKind::CdCase, calendar("CD Case Calendar", "cdpricing.htm", "ordercdcalendar.htm")},
        {OrderKind::Annual, calendar("Annual Calendar", "annualpricing.htm", "orderannualcalendar.htm")},
        {OrderKind::Card, card},
        {OrderKind::Book, photoBook},
        {OrderKind::PosterBook, posterBook},
        {OrderKind::Poster, poster},
    };
    // Throws `std::out_of_range` for a kind without an entry. The map is static and const, so
    // callers may keep the reference while the program runs.
    return profiles.at(kind);
}

} // namespace tovalin
