/*
 * Runs the dialog that creates a project of one product. Each "OK" goes through create(): the
 * choices may object first, then the name is checked, and only then is a model page filled and
 * handed to createProject(). A refusal at either step leaves the dialog open with what was typed,
 * except for a taken name that the form wants cleared.
 */
#include "common/controls/wizard/projectwizard.h"

#include "common/controls/wizard/namingdialog.h"
#include "common/controls/wizard/projectname.h"
#include "common/data/projects.h"
#include "platform/desktop/desktop.h"

#include <QFormLayout>
#include <QLineEdit>

namespace tovalin {
namespace {

class ProjectWizard : public NamingDialog
{
public:
    // Keeps references to the installation and the product and a plain pointer to the choices, so
    // all three must outlive the wizard. `choices` may be null.
    ProjectWizard(Installation &installation, const Product &product, const WizardForm &form,
                  WizardChoices *choices, QWidget *parent)
        : NamingDialog(form.objectName, form.title, parent)
        , m_installation(installation)
        , m_product(product)
        , m_choices(choices)
        , m_clearsTakenName(form.clearsTakenName)
    {
        auto *rows = new QFormLayout;
        rows->addRow(form.nameLabel, &nameBox());
        if (choices)
            choices->addTo(*rows);
        setForm(rows);
    }

    QString name() { return nameBox().text().trimmed(); }

private:
    void create() override
    {
        if (m_choices && !m_choices->confirm(this))
            return;

        const NameVerdict verdict = checkProjectName(this, m_installation, m_product, nameBox().text());
        if (verdict == NameVerdict::Taken && m_clearsTakenName)
            nameBox().clear();
        if (verdict != NameVerdict::Accepted) {
            askAgain();
            return;
        }

        // The product's new page comes first, so that the choices overwrite its defaults and not
        // the other way round.
        Page model = m_product.newPage(name(), desktop().today());
        if (m_choices)
            m_choices->applyTo(model);
        createProject(m_installation, m_product, model);
        // Comes last: if creating the project throws, the dialog has not been accepted.
        accept();
    }

    Installation &m_installation;
    const Product &m_product;
    WizardChoices *m_choices;
    bool m_clearsTakenName;
};

} // namespace

QString runProjectWizard(QWidget *parent, Installation &installation, const Product &product,
                         const WizardForm &form, WizardChoices *choices)
{
    ProjectWizard wizard(installation, product, form, choices, parent);
    // The name is trimmed just as it was for the model page. An accepted name is never empty, so
    // an empty result can only mean that the user gave up.
    return wizard.exec() == QDialog::Accepted ? wizard.name() : QString();
}

} // namespace tovalin
