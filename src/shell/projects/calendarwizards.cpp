/*
 * Runs the common project wizard for the calendar products, which differ here only in product,
 * object name and label. StartChoices adds the question of when the calendar begins: it puts the
 * controls on the form, warns of a start in the past and writes the answer into the page model.
 * addTo() has to come before confirm() and applyTo(), which both read the controls that it
 * creates.
 */
#include "shell/projects/calendarwizards.h"

#include "common/controls/startdialog.h"
#include "common/controls/wizard/projectwizard.h"
#include "common/data/product.h"
#include "platform/desktop/desktop.h"

#include <QFormLayout>

namespace tovalin {
namespace {

/// When a new calendar begins: next month, or for an annual calendar this year, unless the user says
/// otherwise.
class StartChoices : public WizardChoices
{
public:
    StartChoices(const Product &product, const QString &label)
        : m_product(product)
        , m_label(label)
    {
    }

    void addTo(QFormLayout &form) override
    {
        const QDate today = desktop().today();
        // Only month and year are used, so it does not matter that addMonths() may shorten the
        // day. A day in December gives January of the next year; without a month, the start is
        // January of the current year.
        const QDate first =
            StartControls::hasMonth(m_product) ? today.addMonths(1) : QDate(today.year(), 1, 1);
        m_controls = new StartControls(m_product, {first.month(), first.year()});
        form.addRow(m_label, m_controls);
    }

    bool confirm(QWidget *window) const override
    {
        // Without a warning there is nothing to ask. Otherwise the message becomes a question, and
        // its answer is this method's result.
        std::optional<Message> warning = pastStartWarning(m_product, m_controls->start());
        if (!warning)
            return true;
        warning->text += R"( Click "OK" to continue anyway.)";
        warning->buttons = Message::Buttons::OkCancel;
        return desktop().showMessage(window, *warning);
    }

    void applyTo(Page &model) const override { model.start = m_controls->start(); }

private:
    // A reference, so the product must outlive this object.
    const Product &m_product;
    QString m_label;
    // Null until addTo() has run. The widget that holds the form owns the controls, so they are
    // not deleted here.
    StartControls *m_controls = nullptr;
};

QString runCalendarWizard(QWidget *parent, Installation &installation, ProductId id,
                          const QString &objectName, const QString &startLabel)
{
    const Product &product = Product::of(id);
    // Lives on this stack frame and is passed by address, so the wizard may use it only until this
    // function returns.
    StartChoices start(product, startLabel);
    return runProjectWizard(parent, installation, product,
                            {objectName, "Create New Project", "Project Name:"}, &start);
}

} // namespace

QString runWallWizard(QWidget *parent, Installation &installation)
{
    return runCalendarWizard(parent, installation, ProductId::Wall, "snewcalendar",
                             "Starting Month and Year:");
}

QString runAnnualWizard(QWidget *parent, Installation &installation)
{
    return runCalendarWizard(parent, installation, ProductId::Annual, "snewcalendarannual", "Year");
}

QString runCdCaseWizard(QWidget *parent, Installation &installation)
{
    return runCalendarWizard(parent, installation, ProductId::CdCase, "snewcdcasecal",
                             "Calendar Starting Month and Year:");
}

} // namespace tovalin
