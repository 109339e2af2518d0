/*
 * Shows the source's name beside a box for the new one. create() normalizes the entry, has it
 * checked, clones the calendar, and announces the clone before it closes the dialog.
 */
#include "shell/projects/clonedialog.h"

#include "common/controls/basecontrols.h"
#include "common/controls/wizard/projectname.h"
#include "common/data/product.h"
#include "shell/projects/cloning.h"

#include <QFormLayout>
#include <QLineEdit>

namespace tovalin {

CloneDialog::CloneDialog(Installation &installation, const QString &source, QWidget *parent)
    : NamingDialog("sclonecalendar", "Clone Project", parent)
    , m_installation(installation)
    , m_source(source)
{
    auto *form = new QFormLayout;
    form->addRow("Project Name:", readOnlyBox("source", source));
    form->addRow("New Project Name:", &nameBox());
    setForm(form);
}

void CloneDialog::create()
{
    // "  Our Trip " becomes "Our_Trip". The check and the clone both use this form, not the text
    // as typed.
    const QString name = nameBox().text().trimmed().replace(' ', '_');
    if (checkProjectName(this, m_installation, Product::of(ProductId::Wall), name) != NameVerdict::Accepted) {
        askAgain();
        return;
    }
    // If this throws, neither the signal nor accept() is reached.
    cloneWallCalendar(m_installation, m_source, name);
    Q_EMIT cloned(name);
    accept();
}

} // namespace tovalin
