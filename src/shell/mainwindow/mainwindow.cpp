/*
 * Lays out the start page, with tabs for new projects on the left and the saved projects on the
 * right, and carries out what the user asks of either. Projects are handed around by name: the
 * list gives the selected one, a wizard or the clone dialog a new one. Both kinds of new project
 * meet in `openNew`, which refreshes the list, selects the project and opens its designer. The
 * list is always filled from the installation, never patched, so it must be refreshed after a
 * change.
 */
#include "shell/mainwindow/mainwindow.h"

#include "common/controls/basecontrols.h"
#include "common/controls/openwindows.h"
#include "common/controls/picturecontrols.h"
#include "common/controls/servicelinks.h"
#include "common/data/projects.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/arranging.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/look.h"
#include "shell/dialogs/settingsdialog.h"
#include "shell/mainwindow/producttabs.h"
#include "shell/mainwindow/projectlist.h"
#include "shell/projects/clonedialog.h"
#include "shell/projects/deletion.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tovalin {
namespace {

// The page's spacing derives from this: the body has half of it, 8, above and below, and the
// banner one and a half times, 24, on its left.
constexpr int margin = 16;

} // namespace

MainWindow::MainWindow(Installation &installation, const ProductTable &products, QWidget *parent)
    : QWidget(parent)
    , m_installation(installation)
    , m_products(products)
    , m_list(new ProjectList)
{
    constexpr int productsShare = 7;
    constexpr int projectsShare = 3;

    setObjectName("picalendar2");
    auto *pages = new ProductTabs(installation);
    onAction(pages, &ProductTabs::createRequested, this, &MainWindow::createNew);
    onAction(m_list, &ProjectList::openRequested, this, &MainWindow::openSelected);
    onAction(m_list, &ProjectList::deleteRequested, this, &MainWindow::deleteSelected);

    auto *body = new QGridLayout;
    body->setContentsMargins(margin, margin / 2, margin, margin / 2);
    body->setHorizontalSpacing(margin);
    body->addWidget(setRole(new QLabel("  Create New Project  "), Role::Heading), 0, 0);
    body->addWidget(pages, 1, 0);
    body->addWidget(setRole(new QLabel("  My Saved Projects  "), Role::Heading), 0, 1);
    body->addWidget(projectsCard(), 1, 1);
    // The columns share the width seven to three as far as their minimum sizes allow: of 1000
    // pixels, about 700 go to the products.
    body->setColumnStretch(0, productsShare);
    body->setColumnStretch(1, projectsShare);

    QVBoxLayout *layout = flushColumn(this);
    layout->addWidget(banner());
    layout->addLayout(body, 1);
    layout->addLayout(footer());

    // Focus given to this widget goes on to the list, which `ApplicationWindow` makes use of when
    // it calls `setFocus` on a new main window.
    setFocusProxy(m_list);
    refreshList();
}

bool MainWindow::event(QEvent *event)
{
    // Comes whenever the user returns from another window, such as a designer, in which projects
    // may have changed. The refresh is guarded because Qt does not support exceptions that leave
    // an event handler.
    if (event->type() == QEvent::WindowActivate)
        guarded(this, [this] { refreshList(); });
    return QWidget::event(event);
}

QWidget *MainWindow::banner()
{
    auto *banner = setRole(new QFrame, Role::Banner);
    auto *layout = new QHBoxLayout(banner);
    layout->setContentsMargins(margin * 3 / 2, margin, margin, margin);
    layout->setSpacing(margin);
    layout->addWidget(setRole(new QLabel("Tovalin"), Role::Title));
    layout->addWidget(new QLabel("Calendars, books, cards and posters from your own photos"), 1);
    layout->addWidget(
        serviceLink("Help - Online Learning Videos", m_installation, Site::Calendar, "support.html"));
    return banner;
}

// Open and Delete can be reached in two ways, from these buttons and from the list's own signals,
// and both lead to the same methods. Clone has only its button.
QWidget *MainWindow::projectsCard()
{
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(button("open", "  Open", [this] { openSelected(); }));
    buttons->addWidget(button("delete", "  Delete", [this] { deleteSelected(); }));
    buttons->addWidget(button("clone", "Clone", [this] { cloneSelected(); }));

    auto *card = setRole(new QFrame, Role::Card);
    auto *layout = new QVBoxLayout(card);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    return card;
}

QLayout *MainWindow::footer()
{
    const auto withPicture = [this](QPushButton *button, const QString &picture) {
        setPicture(*button, stockPicture(m_installation, picture));
        return button;
    };
    const auto statusButton = [this](const QString &caption, const QString &page) {
        QPushButton *button = serviceButton(caption, m_installation, Site::Calendar, page);
        button->setToolTip(caption);
        return button;
    };
    auto *settings =
        button("settings", " Settings", [this] { SettingsDialog(m_installation, window()).exec(); });
    // Only passed on, because maintenance ends with this widget being replaced, which is up to the
    // window that holds it.
    auto *maintenance = button("maintenance", "  Maintenance", [this] { Q_EMIT maintenanceRequested(); });
    auto *tellAFriend = serviceButton(" Tell a Friend", m_installation, Site::Calendar, "tellafriend.htm");

    auto *row = new QHBoxLayout;
    row->setContentsMargins(margin, 0, margin, margin);
    row->addWidget(withPicture(settings, "images\\tools.gif"));
    row->addWidget(withPicture(maintenance, "images\\tools.gif"));
    row->addStretch();
    row->addWidget(statusButton("Check Order Status", "orderlookup.htm"));
    row->addWidget(statusButton("Update Proof Status", "proof"));
    row->addWidget(withPicture(tellAFriend, "images\\tellafriend.gif"));
    return row;
}

QPushButton *MainWindow::button(const QString &objectName, const QString &caption,
                                const std::function<void()> &action)
{
    QPushButton *button = pushButton(objectName, caption);
    onAction(button, &QPushButton::clicked, this, action);
    return button;
}

void MainWindow::createNew(ProductId product)
{
    const QString project = m_products[product].runWizard(window(), m_installation);
    // An empty name means that the wizard gave no project; the selection is then cleared and no
    // designer opens.
    if (project.isEmpty())
        m_list->select({});
    else
        openNew(window(), product, project);
}

void MainWindow::openSelected()
{
    const SavedProject project = m_list->selected();
    // A project that is open already has its designer brought to the front, so that it does not
    // get a second one. For a kind that `ofKind` does not know, nothing opens.
    if (QWidget *designer = openWindow(ProjectWindow::Designer, project.name))
        bringToFront(*designer);
    else if (const Product *product = Product::ofKind(project.kind))
        m_products[product->id].openDesigner(window(), m_installation, project.name);
}

void MainWindow::cloneSelected()
{
    const SavedProject source = m_list->selected();
    // Compares addresses, and so relies on both lookups giving the same object for a product. An
    // unknown kind gives null and is turned down as well.
    if (Product::ofKind(source.kind) != &Product::of(ProductId::Wall)) {
        desktop().showMessage(this,
                              {"Clone a Project",
                               "The clone feature is only available for the wall calendar at this time. "
                               "We apologize for the inconvenience."});
        return;
    }
    CloneDialog dialog(m_installation, source.name, window());
    // The clone's designer opens while the dialog is still running, with the dialog as its parent.
    // Qt lets the children of a modal dialog take input, whereas a window opened over the main
    // window would be blocked.
    onAction(&dialog, &CloneDialog::cloned, &dialog,
             [&](const QString &clone) { openNew(&dialog, ProductId::Wall, clone); });
    dialog.exec();
    // The designer and the dialog go at once, and a window manager may hand the focus to the one that is
    // gone.
    activateWindow();
}

void MainWindow::deleteSelected()
{
    const QString title = "Delete Project?";
    // Fetched before the question is asked: when the message box closes, this window becomes
    // active and the list is refilled. The name kept here makes sure that the project deleted is
    // the one the user was asked about.
    const QString project = m_list->selected().name;
    // An open window could still store into the project, so its windows have to be closed first.
    if (hasOpenWindow(project)) {
        const QString text = project + " is still open. Please close its windows before you delete it.";
        desktop().showMessage(this, {title, text, Message::Icon::Stop});
        return;
    }
    const Message question{title, "Are you sure you want to delete this project?", Message::Icon::Exclamation,
                           Message::Buttons::YesNoWithNoPreselected};
    // A no leaves just a note. A yes with an empty name deletes nothing.
    if (!desktop().showMessage(this, question))
        desktop().showNote("No Delete");
    else if (!project.isEmpty())
        guarded(this, [&] { deleteProject(m_installation, project); });
    // Reached after a no and after a failed deletion too, as the deletion is guarded, so the list
    // shows what is stored in either case.
    refreshList();
}

void MainWindow::openNew(QWidget *parent, ProductId product, const QString &project)
{
    // Has to come before the selection, since the list does not hold the new project until it is
    // filled again.
    refreshList();
    m_list->select(project);
    m_products[product].openDesigner(parent, m_installation, project);
}

void MainWindow::refreshList()
{
    m_list->setProjects(listProjects(m_installation));
}

} // namespace tovalin
