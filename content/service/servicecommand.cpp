/*
 * Turns command line options and two passwords into the service record of an installation, and
 * reports which kind of service is set. The small helpers each check one value and throw an Error
 * that names the problem. The record is stored only after every value has passed, so a failed
 * command leaves the old one in place.
 */
#include "content/service/servicecommand.h"

#include "common/data/installation.h"
#include "content/service/secretinput.h"
#include "platform/core/error.h"

#include <QCommandLineParser>
#include <QUrl>

namespace tovalin::content {

namespace {

QString required(const QCommandLineParser &options, const QString &name)
{
    if (options.value(name).isEmpty())
        throw Error("The option --" + name + " is missing.");
    return options.value(name);
}

int port(const QCommandLineParser &options)
{
    // The conversion yields 0 for text that is no number and for one above 65535, so "abc" and
    // "70000" are refused along with "0".
    const quint16 port = options.value("port").toUShort();
    if (port == 0)
        throw Error(QString("\"%1\" is not a port number.").arg(options.value("port")));
    return port;
}

QString site(const QCommandLineParser &options, const QString &name)
{
    // A site that was not named falls back to the general one. An option given with an empty value
    // counts as set, so it is refused rather than replaced.
    const QString address = required(options, options.isSet(name) ? name : "site");
    const QUrl url(address, QUrl::StrictMode);
    // An address without a scheme is parsed as a mere path and has no host, so it fails here too.
    if (url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        throw Error(QString("\"%1\" is not a web address.").arg(address));
    return address;
}

QString password(const QString &name)
{
    const QString password = readSecret(name + ": ");
    if (password.isEmpty())
        throw Error("The " + name + " is missing.");
    if (password.endsWith(' '))
        throw Error("The " + name + " cannot end with a blank."); // the table would drop it
    return password;
}

} // namespace

QList<QCommandLineOption> serviceOptions()
{
    // The port's default is that of a new Service, so only the other values can be missing.
    return {
        {"host", "The print service's FTP server.", "name"},
        {"port", "Its port.", "number", QString::number(Service().port)},
        {"account", "The FTP account.", "name"},
        {"site", "The calendar web site, and any other that is not named.", "address"},
        {"card-site", "The card web site.", "address"},
        {"book-site", "The book web site.", "address"},
        {"poster-site", "The poster web site.", "address"},
        {"practice", "It is the practice service, which orders nothing."},
    };
}

void setService(const QString &root, const QCommandLineParser &options)
{
    Installation installation(root);
    // The initializers run in the order written. The FTP password is therefore read before the PDF
    // password, which fixes the order of the two lines on standard input.
    const Service service{
        .host = required(options, "host"),
        .port = port(options),
        .account = required(options, "account"),
        .password = password("FTP password"),
        .calendarSite = site(options, "site"),
        .cardSite = site(options, "card-site"),
        .bookSite = site(options, "book-site"),
        .posterSite = site(options, "poster-site"),
        .pdfPassword = password("PDF password"),
        .practice = options.isSet("practice"),
    };
    // Replaces the whole row: nothing of an earlier service survives, and without the practice
    // option the service becomes a real one.
    installation.service().update([&](Service &row) { row = service; });
}

QString serviceStatus(const QString &root)
{
    const Service service = Installation(root).service().get();
    if (!service.isSet())
        return "none";
    return service.practice ? "practice" : "real";
}

} // namespace tovalin::content
