#pragma once

#include "common/data/rows/service.h"

class QAbstractButton;
class QPushButton;

// Ways to the print service's web pages. An empty `page` is the site's root page.

namespace tovalin {

class Installation;

/// Opens the page in the user's browser. Throws, saying so, if no print service has been set.
void openServicePage(Installation &installation, Site site, const QString &page = {});

/// Makes any button open the page.
void linkToService(QAbstractButton &button, Installation &installation, Site site, const QString &page = {});

/// An ordinary button that opens the page.
QPushButton *serviceButton(const QString &caption, Installation &installation, Site site,
                           const QString &page);

/// The same in the look of a link.
QPushButton *serviceLink(const QString &caption, Installation &installation, Site site, const QString &page);

} // namespace tovalin
