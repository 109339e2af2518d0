/*
 * Opens pages of the print service in the browser, directly or from a button. The functions build
 * on one another: the link is a restyled service button, whose click ends in openServicePage().
 */
#include "common/controls/servicelinks.h"

#include "common/controls/basecontrols.h"
#include "common/data/installation.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/look.h"

#include <QPushButton>
#include <QUrl>

namespace tovalin {

void openServicePage(Installation &installation, Site site, const QString &page)
{
    desktop().openWebAddress(installation.service().get().address(site, page));
}

void linkToService(QAbstractButton &button, Installation &installation, Site site, const QString &page)
{
    // The address is worked out at each click, from the service set by then. The installation is
    // held by reference and must outlive the button; site and page are copies.
    onAction(&button, &QAbstractButton::clicked, &button,
             [&installation, site, page] { openServicePage(installation, site, page); });
}

QPushButton *serviceButton(const QString &caption, Installation &installation, Site site, const QString &page)
{
    QPushButton *button = pushButton(page, caption);
    linkToService(*button, installation, site, page);
    return button;
}

QPushButton *serviceLink(const QString &caption, Installation &installation, Site site, const QString &page)
{
    return setRole(serviceButton(caption, installation, site, page), Role::Link);
}

} // namespace tovalin
