#pragma once

#include <QString>

class QFormLayout;
class QWidget;

namespace tovalin {

class Installation;
struct Page;
struct Product;

/// What a wizard asks besides the name.
class WizardChoices
{
public:
    virtual ~WizardChoices() = default;

    /// Adds its controls below the name box. The form's window owns them.
    virtual void addTo(QFormLayout &form) = 0;

    /// Runs first at each "OK"; false leaves the wizard open.
    virtual bool confirm(QWidget *) const { return true; }

    /// Writes what was chosen into the page that every page of the project will be like.
    virtual void applyTo(Page &model) const = 0;
};

/// How one product's wizard presents itself.
struct WizardForm {
    QString objectName;
    QString title;
    QString nameLabel;
    bool clearsTakenName = false;
};

/// Runs the modal wizard that creates and lists a project. Returns its name; empty if the user gave up.
///
///     StyleChoices styles("  Select a Book Style Below  ", bookStyles, "Custom");
///     runProjectWizard(parent, installation, book, {"newbook", "Create a New ...", "... Name:"}, &styles);
QString runProjectWizard(QWidget *parent, Installation &installation, const Product &product,
                         const WizardForm &form, WizardChoices *choices = nullptr);

} // namespace tovalin
