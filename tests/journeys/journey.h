#pragma once

#include "common/data/product.h"
#include "platform/report/sheet.h"
#include "shell/applicationwindow.h"
#include "support/driving/designers.h"
#include "support/installation/practiceservice.h"
#include "support/installation/testinstallation.h"
#include "support/scripteddesktop.h"

namespace tovalin::test {

/// The way to one product through the program's windows.
struct Route {
    QString name; ///< of the journey, and of its folder
    ProductId product;
    QString tab;          ///< of the main window
    QString createButton; ///< on that tab
    QString wizard;
    QString designer;
    QString uploadWindow;
    bool designerIsModal = true;

    /// The same way, for a journey of another name.
    Route named(const QString &journey) const
    {
        Route route = *this;
        route.name = journey;
        return route;
    }
};

/// The ways that more than one journey takes.
extern const Route wallRoute;
extern const Route cardRoute;

/// One person's way through the whole program, with real photos and the practice print service.
/// It leaves its installation, the uploads and a picture of every window in `build/journeys/<name>/`.
class Journey : public testing::Test
{
protected:
    using Steps = std::function<void(QWidget &window)>;

    explicit Journey(Route route);

    /// Goes through the wizard, which gets the name and `inWizard`, and then works in the designer,
    /// whose browser lists the photos. The designer is closed afterwards.
    void createProject(const QString &name, const Steps &inWizard, const Steps &inDesigner);

    /// Ends the program and starts it again.
    void restart();

    /// Ends the program, moves the installation as TestInstallation::moveTo() does and starts on the copy.
    void moveInstallation(const QString &root);

    /// Opens the project from "My Saved Projects".
    void reopenProject(const Steps &inDesigner);

    /// Clicks a button that opens the previewer, and takes its picture. Returns the first page shown.
    Sheet preview(QWidget &window, const QString &button, const QString &pictureName);

    /// Clicks the designer's order button, approves, and sends the project to the print service.
    void order(QWidget &designer, const QString &button, const QString &orderNumber);

    /// Saves the window as the next of `screens/*.png`, named after the window unless `name` is given.
    void photograph(QWidget &window, const QString &name = {});

    /// The project's rows as they are stored now.
    QList<Page> pages();

    ScriptedDesktop desktop;
    TestInstallation installation;
    PracticeService service{*installation};

private:
    void start();
    void visitDesigner(const std::function<void()> &open, std::vector<Visit> before, const Steps &steps);

    Route m_route;
    QString m_project;
    std::optional<ApplicationWindow> m_window;
    int m_screenCount = 0;
};

} // namespace tovalin::test
