#pragma once

#include <QNetworkAccessManager>
#include <QTextBrowser>

namespace tovalin {

struct Service;

/// Shows a page of the calendar site, loaded in the background; one that cannot be loaded says so.
class PricePage : public QTextBrowser
{
    Q_OBJECT

public:
    PricePage(const Service &service, const QString &page, QWidget *parent = nullptr);

private:
    void showReply(QNetworkReply &reply);
    void showFailure(const QString &reason);
    void follow(const QUrl &link);

    QNetworkAccessManager m_network;
    QUrl m_address;
};

} // namespace tovalin
