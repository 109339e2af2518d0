/*
 * Builds a dialog of fixed size, with the icon on the left and a form on the right, and blocks
 * until the user closes it.
 */
#include "shell/dialogs/aboutbox.h"

#include "common/controls/basecontrols.h"
#include "common/controls/picturecontrols.h"
#include "common/controls/servicelinks.h"
#include "common/data/installation.h"
#include "platform/desktop/look.h"

#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace tovalin {

void showAboutBox(QWidget *parent, Installation &installation)
{
    constexpr int margin = 24;

    // Lives on the stack; the widgets laid out in it become its children and go with it when the
    // function returns.
    QDialog box(parent);
    setUpDialog(box, "specabout", "Version Information");

    QPushButton *updates = serviceButton("Check for Updates", installation, Site::Calendar, updatesPage);
    updates->setToolTip("Order Software");

    auto *form = new QFormLayout;
    form->setSpacing(margin / 2);
    form->addRow(setRole(new QLabel("Tovalin"), Role::Title));
    // Shows the version stored in the settings, which `ApplicationWindow` brings up to date each
    // time it opens its main window.
    form->addRow("Version:", readOnlyBox("version", installation.settings().get().version));
    form->addRow(updates);

    auto *layout = new QHBoxLayout(&box);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    layout->addWidget(new PictureLabel(stockPicture(installation, "icon.ico")), 0, Qt::AlignTop);
    layout->addLayout(form);
    box.exec();
}

} // namespace tovalin
