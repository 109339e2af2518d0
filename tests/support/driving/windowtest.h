#pragma once

#include "support/driving/windows.h"
#include "support/installation/testinstallation.h"
#include "support/scripteddesktop.h"

namespace tovalin::test {

/// The fixture of a test that drives windows: an installation of its own, and a desktop that it answers.
class WindowTest : public testing::Test
{
protected:
    /// Gives the installation the sites "https://calendar.test", "https://card.test" and so on.
    void setServiceSites()
    {
        installation->service().update([](Service &service) {
            service.calendarSite = "https://calendar.test";
            service.cardSite = "https://card.test";
            service.bookSite = "https://book.test";
            service.posterSite = "https://poster.test";
        });
    }

    ScriptedDesktop desktop;
    TestInstallation installation;
};

} // namespace tovalin::test
