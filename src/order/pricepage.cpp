/*
 * Fetches one web page in the background and shows it as rich text. The constructor puts up a
 * placeholder and starts the request; its end leads to showReply, which swaps the placeholder for
 * the page or for a failure text. m_address is set before the request and later serves as the base
 * for clicked links.
 */
#include "order/pricepage.h"

#include "common/data/rows/service.h"
#include "platform/core/error.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/desktop.h"

#include <QNetworkReply>
#include <QStringDecoder>

namespace tovalin {

constexpr int readableWidth = 300;

PricePage::PricePage(const Service &service, const QString &page, QWidget *parent)
    : QTextBrowser(parent)
{
    setObjectName("prices");
    setAccessibleName("Prices");
    setFrameShape(NoFrame);
    setMinimumWidth(readableWidth);
    // Leaves the browser to report clicks only, so that follow decides what becomes of a link.
    setOpenLinks(false);
    setPlaceholderText("Loading the prices . . .");
    onAction(this, &QTextBrowser::anchorClicked, this, &PricePage::follow);

    // Without an address no request is sent, and the reason takes the place of the placeholder.
    try {
        m_address = service.address(Site::Calendar, page);
    } catch (const Error &error) {
        showFailure(error.message());
        return;
    }
    // A stalled transfer is aborted and finishes with an error, so the placeholder cannot stay up
    // forever.
    m_network.setTransferTimeout();
    QNetworkReply *reply = m_network.get(QNetworkRequest(m_address));
    connect(reply, &QNetworkReply::finished, this, [this, reply] { showReply(*reply); });
}

void PricePage::showReply(QNetworkReply &reply)
{
    if (reply.error() != QNetworkReply::NoError) {
        showFailure(m_address.toDisplayString() + ": " + reply.errorString());
        return;
    }
    const QByteArray html = reply.readAll();
    // Decodes by the charset that the HTML itself declares, or as UTF-8 if none is recognized.
    setHtml(QStringDecoder(QStringConverter::encodingForHtml(html).value_or(QStringConverter::Utf8))(html));
}

void PricePage::showFailure(const QString &reason)
{
    setPlainText("The prices could not be loaded.\n\n" + reason);
}

void PricePage::follow(const QUrl &link)
{
    // The page comes from outside: it may lead to other pages, but not start programs or open files.
    const QUrl address = m_address.resolved(link);
    if (address.scheme() == "http" || address.scheme() == "https")
        desktop().openWebAddress(address);
}

} // namespace tovalin
