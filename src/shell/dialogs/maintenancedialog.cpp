/*
 * Shows a modal dialog with a button that purges the installation and then closes the dialog. The
 * purge runs inside the click's handler, so the caller gets control back only after it has ended
 * or the user has closed the dialog.
 */
#include "shell/dialogs/maintenancedialog.h"

#include "common/controls/basecontrols.h"
#include "common/data/installation.h"
#include "platform/desktop/actions.h"
#include "platform/desktop/busy.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/look.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace tovalin {
namespace {

void cleanUpFiles(Installation &installation)
{
    // Must stay a named local: it lasts until the function returns, and so spans the whole purge.
    const Busy busy;
    desktop().showNote("Cleaning up Cache - Please Wait");
    installation.purge();
}

} // namespace

void runMaintenance(QWidget *parent, Installation &installation)
{
    constexpr QMargins pageMargins(80, 32, 80, 32);
    constexpr int pageSpacing = 16;

    QDialog dialog(parent);
    setUpDialog(dialog, "megapack", "Maintenance");

    auto *cleanUp = setRole(new QPushButton("Cleanup Files"), Role::Primary);
    cleanUp->setObjectName("cleanup");
    // Capturing by reference works because `exec` below keeps this function's locals alive for as
    // long as the button can be clicked.
    onAction(cleanUp, &QPushButton::clicked, &dialog, [&] {
        cleanUpFiles(installation);
        // Skipped if the purge throws, so the dialog is accepted only after a completed cleanup.
        dialog.accept();
    });

    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(pageMargins);
    column->setSpacing(pageSpacing);
    column->addWidget(setRole(new QLabel("Clean Up Temporary Files"), Role::Heading), 0, Qt::AlignCenter);
    column->addWidget(cleanUp, 0, Qt::AlignCenter);
    auto *pages = new QTabWidget;
    pages->addTab(page, "Cleanup Files");

    auto *layout = new QVBoxLayout(&dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(pages);
    layout->addWidget(closeButton(dialog, "CLOSE"), 0, Qt::AlignRight);
    dialog.exec();
}

} // namespace tovalin
