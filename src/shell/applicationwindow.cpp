/*
 * Keeps the outer window: its menus, the main window as central widget, and the rules for closing.
 * The main window can be replaced during a run: its request for maintenance leads to `maintain`,
 * which runs the dialog and then calls `openMainWindow` again for a fresh one.
 */
#include "shell/applicationwindow.h"

#include "common/controls/openwindows.h"
#include "common/controls/servicelinks.h"
#include "common/data/installation.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/editmenu.h"
#include "shell/dialogs/aboutbox.h"
#include "shell/dialogs/maintenancedialog.h"
#include "shell/dialogs/settingsdialog.h"
#include "shell/mainwindow/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPointer>

namespace tovalin {

ApplicationWindow::ApplicationWindow(Installation &installation, const ProductTable &products)
    : m_installation(installation)
    , m_products(products)
{
    constexpr QSize sizeWhenRestored(1000, 700);

    setObjectName("tovalin");
    setWindowTitle("Tovalin");
    resize(sizeWhenRestored);
    addMenus();
    openMainWindow();
}

void ApplicationWindow::addMenus()
{
    const auto add = [this](auto *menu, const QString &text, auto action) {
        onAction(menu->addAction(text), &QAction::triggered, this, action);
    };
    // The returned action holds its own copy of the page's name, because it runs long after this
    // function has returned.
    const auto webPage = [this](const QString &page) {
        return [this, page] { openServicePage(m_installation, Site::Calendar, page); };
    };

    // `close` returns false when `closeEvent` ignores the event, so the flag is set only by an
    // exit that went through.
    add(menuBar()->addMenu("&File"), "E&xit", [this] { m_leftByMenu = close(); });
    menuBar()->addMenu(new EditMenu(EditMenu::Reach::AnyWindow, this));
    add(menuBar(), "&Settings", [this] { SettingsDialog(m_installation, this).exec(); });

    QMenu *help = menuBar()->addMenu("&Help");
    add(help, "Online Help", webPage("support.html"));
    help->addSeparator();
    add(help, "Contact Support", webPage("support.html"));
    add(help, "Check for Updates", webPage(updatesPage));
    help->addSeparator();
    add(help, "About Tovalin", [this] { showAboutBox(this, m_installation); });
    keepPadKeysFromTyping(*menuBar());
}

void ApplicationWindow::openMainWindow()
{
    m_installation.settings().update([](Settings &settings) { settings.version = programVersion; });

    auto *mainWindow = new MainWindow(m_installation, m_products);
    onAction(mainWindow, &MainWindow::maintenanceRequested, this, &ApplicationWindow::maintain);
    // Takes ownership of the new window and leaves the old one to Qt's deferred deletion. That
    // matters because `maintain` is reached through a signal of the old one.
    setCentralWidget(mainWindow);
    mainWindow->setFocus();
}

void ApplicationWindow::maintain()
{
    // Checked before anything is hidden, so that a refusal leaves the main window as it was.
    if (anyProjectHasOpenWindow()) {
        desktop().showMessage(this, {"Maintenance", "Please close your open cards and order windows first.",
                                     Message::Icon::Stop});
        return;
    }
    centralWidget()->hide();
    runMaintenance(this, m_installation);
    centralWidget()->show(); // stays, should the new one fail to open
    openMainWindow();
}

void ApplicationWindow::closeEvent(QCloseEvent *event)
{
    // Modeless windows store what is being typed as they close, and one that cannot keeps the program open.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Closing one window may destroy others in the list. A `QPointer` turns null when that
    // happens, so the loop passes over them.
    for (const QPointer<QWidget> &window : QList<QPointer<QWidget>>(windows.begin(), windows.end())) {
        if (window && window != this && window->isVisible() && !window->close()) {
            // A close event starts out accepted, so without this the program would close despite
            // the refusal. Windows that closed earlier in the loop stay closed.
            event->ignore();
            return;
        }
    }
}

} // namespace tovalin
